/*
 * Follows a route in a running game by tapping buttons that can be reached on screen. Each step of
 * a route may imply other taps, to close a close-up, select an item or turn dials, and play makes
 * these before the step's own button. All of them go through tapWhenReachable, which waits for the
 * button and throws if it does not become ready in time.
 */
#include "explore/player.h"

#include "engine/reach.h"
#include "framework/flag_store.h"
#include "framework/room_geometry.h"
#include "framework/room_names.h"
#include "puzzles/puzzle_tables.h"
#include "roomfile/room_scene.h"

namespace doors {
namespace {

/// Longer than any sequence and fade together.
constexpr double kPatience = 40;
// The time between two looks at the screen, and so also how long a button must keep still to count
// as at rest.
constexpr double kGlance = 0.05;

}  // namespace

// Taps a button once two looks in a row find the same free part, so one that is sliding or being
// uncovered is not tapped midway. `before` starts empty, so there is at least one wait. If several
// buttons match, the last one measured is used.
void Player::tapWhenReachable(const std::string& what, const std::function<bool(const Button&)>& matches) {
    Rect before;
    for (double waited = 0; waited < kPatience; waited += kGlance) {
        Rect free;
        for (const Reach& reach : measureReach(game_.world)) {
            const auto* button = dynamic_cast<const Button*>(reach.control);
            if (button && !reach.free.empty() && matches(*button)) free = reach.free;
        }
        if (!free.empty() && free == before) {
            if (onlooker_) onlooker_(free);
            return game_.tap(free.centre());
        }
        before = free;
        game_.wait(kGlance);
    }
    throw std::runtime_error("cannot tap " + what + " in " + game_.world.sceneName());
}

void Player::tapCall(const std::string& call) {
    tapWhenReachable(call, [&](const Button& button) {
        return std::ranges::count(button.calls(), call, &Call::label) > 0;
    });
}

void Player::tapNamed(const std::string& name) {
    tapWhenReachable(name, [&](const Button& button) { return button.object().name() == name; });
}

void Player::waitForScene(const std::string& scene) {
    for (double waited = 0; game_.world.sceneName() != scene; waited += kGlance) {
        if (waited > kPatience)
            throw std::runtime_error(game_.world.sceneName() + " did not lead to " + scene);
        game_.wait(kGlance);
    }
}

void Player::startRoom(int room) {
    tapCall(roomClass("MovesTitleNo", room) + ".NewScene");
    waitForScene(roomName(room, "room1"));
    tapCall(roomClass("MovesWindowNo", room) + ".CloseStory");
    tapCall(roomClass("MovesWindowNo", room) + ".CloseHowtoplay");
}

// Taps each slot whose selected flag differs from what is wanted, so item 0 deselects everything.
// The flags are read afresh for each slot: to go from item 5 to item 3, Slot3 is tapped first, and
// Slot5 after it if its flag is still set then.
void Player::select(int room, int item) {
    const FlagStore& flags = *FlagStore::Instance(game_.world, flagStoreClass(room));
    for (int slot = 1; slot <= kItemCount; ++slot) {
        if (flags.get(kItemCount + slot) != (slot == item)) tapNamed("Slot" + std::to_string(slot));
    }
}

// The panel's exact resting place tells that no close-up is open; tapping the close button then
// would wait in vain and throw.
void Player::closeCloseUp(int room) {
    if (game_.world.findObject(room_object::kItemPanel)->position() == geometryOf(room).closedPosition())
        return;
    tapCall(roomClass("ItemWakuNo", room) + ".ITEM_CLOSE");
}

// Counts from each dial's first value, so the dials must still be untouched: a dial that starts at
// 0 and has to show 4 gets four taps. `lock` must name a lock of this room, as the result of the
// search is used unchecked.
void Player::turnDials(int room, const std::string& lock) {
    const LockTable& table = *std::ranges::find(puzzlesOf(room).locks, lock, &LockTable::className);
    for (int dial = 0; dial < std::ssize(table.combination); ++dial) {
        for (int value = table.dials[dial].first; value < table.combination[dial]; ++value) {
            tapCall(lock + "." + LockTable::tapMethod(dial + 1));
        }
    }
}

void Player::play(int room, const Route& route) {
    std::set<std::string> turned;
    for (const RouteStep& step : route) {
        while (game_.world.schedule().hasDelayedCalls()) game_.step();
        // The close-up goes first, then the item is selected, and the dials come last before the
        // button that checks them.
        if (!step.inCloseUp) closeCloseUp(room);
        select(room, step.selectedItem);
        // A lock may be checked more than once on a route, but its dials are turned the first time
        // only; a second round would carry them past the combination.
        if (!step.lock.empty() && turned.insert(step.lock).second) turnDials(room, step.lock);
        tapNamed(step.button);
    }
}

}  // namespace doors
