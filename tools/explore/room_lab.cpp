/*
 * Learns what a room's actions do by running them in the real scene. The constructor loads the
 * scene, settles it and lists the taps. Each observation then goes through observe, which sets the
 * flags, runs the action with a Recorder watching, lets delayed calls run out, and reads the
 * outcome from the strip, the panel and the objects. An action that leaves the scene or uses up a
 * sequence spoils it, so it is loaded and settled anew. measureTaps is separate: it sets up one
 * view and measures how its buttons lie.
 */
#include "explore/room_lab.h"

#include <set>

#include "engine/reach.h"
#include "engine/widgets/button.h"
#include "framework/audio_manager.h"
#include "framework/fade_manager.h"
#include "framework/room_names.h"
#include "posing/posing.h"
#include "roomfile/call_words.h"
#include "roomfile/room_scene.h"

namespace doors {
namespace {

/// Steps lie at least half a second apart, so frames of this length miss no stage.
constexpr double kLongFrame = 0.25;
/// Between two views: a panel found here afterwards was not moved.
constexpr Vec2 kUnmoved{1, 1};

// The flags from 1 to kItemCount tell which items are held, and the next kItemCount tell which is
// selected: item n has flag kItemCount + n.
bool isSelectedFlag(int flag) {
    return flag > kItemCount && flag <= 2 * kItemCount;
}

}  // namespace

// Collects the Trace of a whole action, and beside it the Activity of the call in progress, which
// runCall resets before each call.
class RoomLab::Recorder final : public FlagStore::Watcher {
public:
    /// What one call has done so far.
    struct Activity {
        bool read = false;
        bool foundSet = false;
        // Whether it read the selected flag of some item; foundItem tells whether one of those was
        // set. Asking without finding is how a refusal for want of an item is recognised.
        bool askedForItem = false;
        bool foundItem = false;
        bool wrote = false;
        bool sounded = false;
    };

    explicit Recorder(const Flags& flags) : flags(flags) {}

    void onRead(int flag, bool value) override {
        activity.read = true;
        activity.foundSet |= value;
        activity.askedForItem |= isSelectedFlag(flag);
        activity.foundItem |= isSelectedFlag(flag) && value;
        dependOn(flag);
    }

    void onWrite(int flag, bool value) override {
        activity.wrote = true;
        // Once the action has written a flag, reading it back tells nothing about the flags it
        // began with, so such a read is kept out of flagsRead.
        known_.set(flag);
        trace.effect.set[flag] = value;
        // The last write wins: a flag that is set and then cleared ends up in `cleared` alone.
        trace.effect.cleared[flag] = !value;
    }

    // Lists each flag once, in the order of first reading. Behaviour builds its tree from that
    // order.
    void dependOn(int flag) {
        if (!known_[flag]) trace.flagsRead.push_back(flag);
        known_.set(flag);
    }

    // The flags as they were before the action, not as it changes them. This is a reference, so
    // the caller's flags must outlive the recorder.
    const Flags& flags;
    Trace trace;
    Activity activity;

private:
    Flags known_;
};

RoomLab::RoomLab(World& world, int room)
    : world_(world),
      file_(RoomFile::load(world, room)),
      geometry_(geometryOf(room)),
      description_(world.scenes().describe(roomName(room, "room1"))),
      flags_(*FlagStore::Instance(world, flagStoreClass(room))) {
    // Each object takes one bit of Switches, whose size is fixed.
    if (file_.objects.size() > Switches().size()) file_.source["objects"].fail("too many objects to explore");
    // The place in this list gives a sequence its flag, kRoomFlagCount + i, which stands for the
    // sequence being used up.
    for (const TimedPuzzle& puzzle : timedPuzzlesOf(room)) sequences_.push_back(puzzle.className);
    load();
    settle();
    listTaps();
}

// A stage's name is its number. Close-ups are numbered from kFirstCloseUp in the order of the
// geometry's list, so the third one is kFirstCloseUp + 2. viewName turns this back.
ViewId RoomLab::viewId(const std::string& name) const {
    const auto closeUp = closeUpNamed(name);
    if (!closeUp) return std::stoi(name);
    const auto all = geometry_.closeUps();
    return kFirstCloseUp + static_cast<int>(std::ranges::find(all, *closeUp) - all.begin());
}

std::string RoomLab::viewName(ViewId view) const {
    return view < kFirstCloseUp ? std::to_string(view)
                                : nameOf(geometry_.closeUps().at(view - kFirstCloseUp));
}

// Turns object names into bits by their place in file_.objects, the same order in which load fills
// switches_.
SwitchTest RoomLab::testOf(const Gate& gate) const {
    const auto bitOf = [this](const std::string& name) {
        return std::distance(file_.objects.begin(), file_.objects.find(name));
    };
    SwitchTest test;
    for (const std::string& name : gate.with) test.with.set(bitOf(name));
    for (const std::string& name : gate.without) test.without.set(bitOf(name));
    return test;
}

/// Loads and starts the scene with the components that poll the flags switched off, so that what is read
/// while an action runs is read by that action.
void RoomLab::load() {
    world_.replaceScene(roomName(file_.room, "room1"), description_);
    imageSwitches_.clear();
    for (const char* role : {"ImageDelNo", FlagFollowers::kClassStem}) {
        if (Component* poller = world_.findComponent(roomClass(role, file_.room)))
            imageSwitches_.push_back(poller);
    }
    // Switched off before the first frame, so that none of them gets to read a flag in it. The
    // ones kept in imageSwitches_ are switched on again for a moment by observeSwitches.
    for (const char* role : {"ImageDelNo", FlagFollowers::kClassStem, "IconShowDelNo", "ItemIconNo"}) {
        if (Component* poller = world_.findComponent(roomClass(role, file_.room))) poller->setEnabled(false);
    }
    world_.frame(0);

    // Replacing the scene leaves the old object pointers stale, so they are all looked up again
    // here.
    objects_ = world_.objectsByName();
    switches_.clear();
    for (const auto& entry : file_.objects) switches_.push_back(objects_.at(entry.first));
}

/// Puts the first-visit windows away and turns the dials.
void RoomLab::settle() {
    putWindowsAway(world_, file_.room);
    for (const LockLayout& lock : file_.locks) {
        const LockTable& table = *lock.table;
        for (int dial = 0; dial < std::ssize(table.combination); ++dial) {
            // Calls the dial's method once for each value up to the combination: from 0 to 3 is
            // three calls. With the dials right from the start, a tap that checks a lock shows
            // what solving it does.
            for (int value = table.dials[dial].first; value < table.combination[dial]; ++value) {
                world_.findComponent(lock.className)->call(LockTable::tapMethod(dial + 1));
            }
        }
    }
}

void RoomLab::listTaps() {
    const auto add = [this](const SceneObject& object, ViewId view) {
        const auto* button = object.find<Button>();
        if (!button) return;
        Gate gate;
        for (const auto& other : object.condition().with) gate.with.push_back(other->name());
        for (const auto& other : object.condition().without) gate.without.push_back(other->name());
        Tap& tap = taps_.emplace_back(Tap{object.name(), view, testOf(gate)});
        for (const Call& call : button->calls()) tap.calls.push_back(call.label);
    };
    // This button belongs to no view, so it is added apart from the loop below. A tap's place in
    // taps_ is what a Move refers to.
    add(*objects_.at("OpenItem"), kNoView);
    for (const View& view : file_.views) {
        for (const auto& [name, object] : objects_) {
            if (name.starts_with(room_object::control(view.name, ""))) add(*object, viewId(view.name));
        }
    }
}

void RoomLab::setSwitches(const Switches& switches) {
    for (std::size_t i = 0; i < switches_.size(); ++i) switches_[i]->setActive(switches[i]);
}

Switches RoomLab::readSwitches() const {
    Switches switches;
    for (std::size_t i = 0; i < switches_.size(); ++i) switches[i] = switches_[i]->active();
    return switches;
}

std::optional<ViewId> RoomLab::shownStage() const {
    return geometry_.stageAt(objects_.at(room_object::kStrip)->position());
}

// Gives kNoView if the panel is at its closed place, a close-up if it is at one, and nothing if it
// is anywhere else, as when the action left it at kUnmoved.
std::optional<ViewId> RoomLab::shownCloseUp() const {
    const Vec2 position = objects_.at(room_object::kItemPanel)->position();
    if (position == geometry_.closedPosition()) return kNoView;
    if (const auto closeUp = geometry_.closeUpAt(position)) return viewId(nameOf(*closeUp));
    return std::nullopt;
}

/// The action runs twice, with all objects hidden and then all shown, to see which it sets either way.
Trace RoomLab::observe(const Flags& flags, const std::function<void(Recorder&)>& action) {
    FlagStore& globals = *FlagStore::Instance(world_);
    AudioManager& audio = *AudioManager::Instance(world_);
    const std::string scene = world_.sceneName();
    Trace trace;
    Switches shown;
    // An object shown by the action is active even after starting hidden, and one hidden by it is
    // inactive even after starting shown. One that the action leaves alone keeps its start in both
    // runs and so counts as neither.
    for (const bool allShown : {false, true}) {
        // Done in each run, since the first may have changed the flags, and before the watcher is
        // attached, so that these writes are not recorded.
        for (int flag = 0; flag < flags_.size(); ++flag) flags_.set(flag, flags[flag]);
        // Starts without clear marks, so that one found set afterwards was earned by this action.
        globals.ResetFlags();
        setSwitches(allShown ? ~Switches() : Switches());
        objects_.at(room_object::kStrip)->setPosition(kUnmoved);
        objects_.at(room_object::kItemPanel)->setPosition(kUnmoved);

        Recorder recorder(flags);
        flags_.watch(&recorder);
        audio.listen([&](int) { recorder.activity.sounded = true; });
        action(recorder);
        runOut(recorder.trace.effect);
        // The listener and the watcher both refer to this run's recorder, so they are detached
        // before it goes out of scope.
        audio.listen(nullptr);
        flags_.watch(nullptr);
        trace = std::move(recorder.trace);
        Effect& effect = trace.effect;

        bool sceneIsSpent = world_.sceneName() != scene;
        if (sceneIsSpent) {
            effect.ending = world_.sceneName();
            for (int mark = global_flag::kFirstClearMark; mark <= global_flag::kLastClearMark; ++mark) {
                effect.earnsMark |= globals.get(mark);
            }
        } else {
            effect.stage = shownStage();
            effect.closeUp = shownCloseUp();
            // The first run started with everything hidden, so what is active now was shown by the
            // action. It is kept for the second run, whose trace is the one returned.
            if (!allShown) shown = readSwitches();
            effect.shown = shown;
            for (std::size_t i = 0; i < switches_.size(); ++i) effect.hidden[i] = !switches_[i]->active();
            for (std::size_t i = 0; i < sequences_.size(); ++i) {
                // A sequence whose component has gone was used up by the action. That is recorded
                // as setting its extra flag, so later states can tell that it is spent.
                if (world_.findComponent(sequences_[i])) continue;
                effect.set.set(FlagStore::kRoomFlagCount + i);
                sceneIsSpent = true;
            }
        }
        // Restores the scene after each run, so the second run and the next observation both start
        // from a whole one.
        if (sceneIsSpent) {
            load();
            settle();
        }
    }
    return trace;
}

// Runs frames until no delayed call is left or the scene begins to leave, and notes each stage
// passed on the way once.
void RoomLab::runOut(Effect& effect) {
    const FadeManager& fader = *FadeManager::Instance(world_);
    while (world_.schedule().hasDelayedCalls() && !fader.leaving()) {
        const auto stage = shownStage();
        if (stage && std::ranges::count(effect.passed, *stage) == 0) effect.passed.push_back(*stage);
        world_.frame(kLongFrame);
    }
    if (!fader.leaving()) return;
    if (const auto stage = shownStage()) effect.passed.push_back(*stage);
    // What happens to the flags while one scene gives way to the next is not the action's doing,
    // so watching stops before that.
    flags_.watch(nullptr);
    while (fader.leaving()) world_.frame(kLongFrame);
}

void RoomLab::runCall(const Call& call, Recorder& recorder) {
    // Turning a dial would spoil the combination, and changes nothing else.
    if (call.method.starts_with("PushBotton")) return recorder.trace.effect.acted.push_back(call.label);

    const auto sequence =
        call.component ? std::ranges::find(sequences_, call.component->className()) : sequences_.end();
    if (sequence != sequences_.end()) {
        const int gone = FlagStore::kRoomFlagCount + static_cast<int>(sequence - sequences_.begin());
        // Whether the sequence is still there decides what the call does, so it counts as a flag
        // read. The lab's own scene still has the component, so the answer comes from the flags
        // given, and a spent sequence does nothing.
        recorder.dependOn(gone);
        if (recorder.flags[gone]) return;
    }

    // What the player could notice from outside: the stage, the close-up, anything scheduled, and
    // the scene leaving.
    const auto outward = [this] {
        return std::tuple(shownStage(), shownCloseUp(), world_.schedule().hasDelayedCalls(),
                          FadeManager::Instance(world_)->leaving());
    };
    const auto before = outward();
    recorder.activity = {};
    call.run();

    const Recorder::Activity& did = recorder.activity;
    // Wanting an item, finding none selected and writing nothing is a refusal. It does not count
    // as acting, even if it moved the view or made a sound.
    const bool refusedItem = did.askedForItem && !did.foundItem && !did.wrote;
    const bool changed = did.wrote || outward() != before || (did.sounded && did.foundSet);
    // A call that reads no flags does the same under any of them, so it counts as acting outright.
    // One that reads flags must have changed something; a sound alone will do if some flag that it
    // read was set.
    if (!did.read || (changed && !refusedItem)) recorder.trace.effect.acted.push_back(call.label);
}

Trace RoomLab::observeTap(const Tap& tap, const Flags& flags) {
    return observe(flags, [&](Recorder& recorder) {
        // The button's calls share one recorder and run in order, so a later call sees what an
        // earlier one wrote, and the trace covers them all.
        for (const Call& call : objects_.at(tap.name)->find<Button>()->calls()) runCall(call, recorder);
    });
}

Trace RoomLab::observeStart(const Flags& flags) {
    Trace trace = observe(flags, [this](Recorder&) { load(); });
    // Settling comes after observe has returned, so putting the windows away and turning the dials
    // stay out of the trace. The fresh scene has all its sequences again, hence the flags cleared
    // below.
    settle();
    for (std::size_t i = 0; i < sequences_.size(); ++i)
        trace.effect.cleared.set(FlagStore::kRoomFlagCount + i);
    return trace;
}

Trace RoomLab::observeSwitches(const Flags& flags) {
    return observe(flags, [this](Recorder&) {
        // The pollers run for one frame of no length, enough to set the objects by the flags, and
        // are switched off again before the frames of runOut.
        for (Component* poller : imageSwitches_) poller->setEnabled(true);
        world_.frame(0);
        for (Component* poller : imageSwitches_) poller->setEnabled(false);
    });
}

RoomLab::TapLayout RoomLab::measureTaps(ViewId view, const Switches& switches) {
    const std::string name = viewName(view);
    setSwitches(switches);
    showView(world_, file_.room, name);
    world_.frame(0);

    const std::string prefix = room_object::control(name, "");
    std::set<std::string> arrowControls;
    for (const room_object::Arrow& arrow : room_object::kArrows)
        arrowControls.insert(room_object::control(name, arrow.name));
    // A tap on the whole view lies under every arrow by its nature.
    const std::string wholeView = room_object::control(name, room_object::kWholeView);

    TapLayout layout;
    std::vector<Reach> taps;
    std::vector<Rect> arrows;
    for (const Reach& reach : measureReach(world_)) {
        const std::string& control = reach.control->object().name();
        if (!control.starts_with(prefix)) continue;
        // The smaller side of the uncovered part decides, so a long but thin strip is cramped too.
        // Arrows and the tap on the whole view are judged as well.
        if (std::min(reach.free.w, reach.free.h) < kSmallestTap) layout.cramped.push_back(control);
        if (arrowControls.contains(control)) {
            arrows.push_back(reach.box);
        } else if (control != wholeView) {
            taps.push_back(reach);
        }
    }
    // Waits until all arrows are gathered, as a tap may be measured before the arrow over it.
    // Whole boxes are compared, since the free part of a covered tap lacks just the area in
    // question.
    for (const Reach& tap : taps) {
        if (std::ranges::any_of(arrows, [&](const Rect& arrow) { return arrow.overlaps(tap.box); }))
            layout.underArrows.push_back(tap.control->object().name());
    }
    return layout;
}

}  // namespace doors
