#include "explore/explore.h"

#include <gmock/gmock.h>

#include "explore/state_graph.h"
#include "framework/room_names.h"
#include "support/edited_room.h"

namespace doors {
namespace {

using testing::Contains;
using testing::Field;

using Explorer = EditedRoom;

/// The step that leads into the first dead end found.
RouteStep wayIntoDeadEnd(const Exploration& result) {
    const auto deadEnd = std::ranges::find(result.findings, "dead-end", &Finding::key);
    return deadEnd == result.findings.end() ? RouteStep{} : deadEnd->route.back();
}

// Idou15 stops showing stage 56 once the pond is drained, so the remote must work from somewhere else.
TEST_F(Explorer, FindsTheTrapOfTheRemoteAndTheShortestWayIntoIt) {
    edit({{"lamp-area: Item8use1, ", ""},
          {"table-area: [56, Idou15]", "table-area: Idou15"},
          {"clue: [62, 12]", "clue: [12]"}});
    const Exploration result = exploreRoom(17, world().platform().assets);

    EXPECT_TRUE(result.routes.contains("no17ending1"));
    EXPECT_THAT(wayIntoDeadEnd(result).calls, Contains("No17Amime1.Amime1"));
}

TEST_F(Explorer, FindsEachKindOfFault) {
    const std::pair<const char*, Edits> cases[] = {
        {"unreachable:no17ending1", {{"clue: [57]", "clue: [29]"}}},
        {"undrawn:76", {{"  76: {like: 75, hide: [tray-peek, tray-battery]}\n", ""}}},
        {"unseen:19", {{"[19, Idou06]", "Idou06"}}},
        {"no-way-back:26", {{"26: {like: 25}", "26: {like: 25, back: none}"}}},
        {"idle:Idou16", {{"pond-area: Idou16", "pond-area: 62"}}},
        {"short-cut:no17ending1", {{"pig-area: Idou20", "pig-area: GameEnding1"}}},
        {"needless-item:10", {{"3_3/rubbing, ", ""}}},
        {"needless-lock:No17box2Answer", {{"cupboard-area: Idou10", "cupboard-area: 39"}}},
        {"repeated:23:drawer-trowel", {{"drawer-area: [Idou03,", "drawer-area: [23,"}}},
        {"refuses:No17box1Answer", {{"clue: [57]", "clue: [56]"}}},
        {"cramped:44:door-near", {{"[sound 13, Item2use1]", "Item2use1, all: 1"}}},
        {"under-arrow:26:room",
         {{"26: {like: 25}", "26: {like: 25, camera: [0, 0, 1080], taps: {room: 25}}"}}},
        {"under-arrow:26:room",
         {{"26: {like: 25}", "26: {like: 25, camera: [0, 0, 1080], taps: {room: 25}}"},
          {"start: 1", "start: 1\nexceptions: {'under-arrow:26:room': Said to be forced.}"}}},
        {"invisible:Kesi9", {{"{layers: [court/spout-water]}", "{}"}}},
        {"unseen:1", {{"start: 1", "start: 1\nexceptions: {'unseen:1': Stale.}"}}},
    };
    for (const auto& [key, edits] : cases) {
        edit(edits);
        EXPECT_THAT(exploreRoom(17, world().platform().assets).findings, Contains(Field(&Finding::key, key)))
            << key;
    }
}

TEST_F(Explorer, KnowsThatAContinuedGameForgetsWhatOnlyTapsSwitched) {
    // The cupboard can be tapped only once a latch is shown, by a pick-up that cannot be repeated.
    const Edits latch{{"objects:\n", "objects:\n  latch: {layers: [court/cupboard-shut], hidden: true}\n"},
                      {"cupboard-area: Idou10", "cupboard-shut: Idou10"},
                      {"pig-key: Item2get1", "pig-key: [Item2get1, show latch]"}};
    edit(latch);
    EXPECT_EQ(wayIntoDeadEnd(exploreRoom(17, world().platform().assets)).button, "save and continue");
}

// Room 17's key safe follows the flag of its key, so that it stays open in the wide view of the gate.
TEST_F(Explorer, SavedStateFindsAWideViewThatShowsAnOpenedLockShutAfterContinue) {
    const auto disagreements = [this] {
        std::vector<std::string> keys;
        for (const Finding& finding : exploreRoom(17, world().platform().assets).findings) {
            if (finding.key.starts_with(kDisagrees) && finding.key.find("safe") != std::string::npos)
                keys.push_back(finding.key);
        }
        return keys;
    };
    edit({{"when: [78]}", "hidden: true}"}});
    EXPECT_THAT(disagreements(), Contains("disagrees:29:50:safe-open"));
    edit({});
    EXPECT_THAT(disagreements(), testing::IsEmpty());
}

/// Fails once for each finding of this kind in the room.
void expectNoFinding(int room, std::string_view kind) {
    for (const auto& [key, message, route] : exploreRoom(room).findings) {
        if (key.starts_with(kind)) ADD_FAILURE() << key << ": " << message << "\n" << describe(route);
    }
}

using SavedState = testing::TestWithParam<int>;

// After Continue every view shows what the saved flags say: no step between two views of a drawing opens
// or shuts a lock.
TEST_P(SavedState, EveryViewOfALockAgreesAfterContinue) {
    expectNoFinding(GetParam(), kDisagrees);
}

INSTANTIATE_TEST_SUITE_P(, SavedState, testing::Range(kFirstRoom, kLastRoom + 1),
                         testing::PrintToStringParamName());

using Arrows = testing::TestWithParam<int>;

// An arrow over a tap area takes the taps meant for what lies there, so no state of a room may have one.
TEST_P(Arrows, LieOverNoTapInAnyStateOfTheRoom) {
    expectNoFinding(GetParam(), kUnderArrow);
}

INSTANTIATE_TEST_SUITE_P(, Arrows, testing::Range(kFirstRoom, kLastRoom + 1),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace doors
