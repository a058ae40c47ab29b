/*
 * Pins down the order in which components are created, enabled, started, updated and disabled, and
 * what becomes of their pending work when they, their objects or their scene go away. Probes note
 * these moments, and the tests compare the notes in order. The later tests cover buttons whose
 * calls destroy things or fail, and when the picture counts as changed.
 */
#include <gmock/gmock.h>

#include "support/probe.h"

namespace doors {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using LifeCycle = ProbedGame;

TEST_F(LifeCycle, EverythingIsCreatedBeforeAnythingStartsAndStartsBeforeAnyUpdate) {
    loadYaml("[{name: A, Probe: {tag: a}}, {name: B, Probe: {tag: b}}]");
    // Loading alone creates and enables, object by object. Starting waits for the first step,
    // where both start before either updates, so a start may rely on the other objects being
    // there.
    EXPECT_THAT(takeEvents(), ElementsAre("a create", "a enable", "b create", "b enable"));
    probe("A").notesUpdates = probe("B").notesUpdates = true;
    step();
    EXPECT_THAT(takeEvents(), ElementsAre("a start", "b start", "a update", "b update"));
    step();
    EXPECT_THAT(takeEvents(), ElementsAre("a update", "b update"));
}

TEST_F(LifeCycle, AComponentRunsOnlyWhileEnabledUnderActiveObjectsAndStartsOnce) {
    begin("[{name: Parent, active: false, children: [{name: A, Probe: {tag: a}}]}]");
    probe("A").notesUpdates = true;
    step();
    world().setPaused(true);
    // Under an inactive parent the probe is not even told of the pause.
    EXPECT_THAT(takeEvents(), IsEmpty());

    object("Parent").setActive(true);
    step();
    EXPECT_THAT(takeEvents(), ElementsAre("a enable", "a start", "a update"));

    // A step while disabled brings no update. Enabling again brings a enable and a update but no
    // second a start.
    probe("A").setEnabled(false);
    step();
    probe("A").setEnabled(true);
    step();
    world().setPaused(true);
    world().setPaused(false);
    EXPECT_THAT(takeEvents(), ElementsAre("a disable", "a enable", "a update", "a pause", "a resume"));
}

TEST_F(LifeCycle, OnlyKeptTreesAndTheirPendingWorkSurviveALoad) {
    begin("[{children: [{name: A, Probe: {tag: a}}]}, {name: B, Probe: {tag: b}}]");
    // The mark is set on a child, not on a root of the scene, and must still save it.
    object("A").keepAcrossScenes();
    probe("A").callLater("Ping", 0.1f);
    probe("B").callLater("Ping", 0.1f);
    const Ref<SceneObject> left = &object("B");

    loadYaml("[]");
    wait(1);
    // The call of A comes due after the load and still runs, while that of B goes with B. A sees
    // no disable, since the load does not interrupt it.
    EXPECT_THAT(takeEvents(), ElementsAre("b disable", "a ping"));
    EXPECT_FALSE(left);
}

TEST_F(LifeCycle, AComponentCanDestroyItselfAndThenNothingOfItRuns) {
    begin("[{name: A, Probe: {tag: a}, Button: {calls: [Probe.Vanish, Probe.Ping]}}]");
    // The reference is used only to queue work before the tap. The callbacks below hold it too, so
    // one that ran after Vanish would use a probe that is gone.
    Probe& doomed = probe("A");
    doomed.notesUpdates = true;
    doomed.callLater("Ping", 0);
    doomed.atEndOfFrame([&] { doomed.note("end of frame"); });
    doomed.startRoutine([&] { return doomed.note("routine"), true; });

    tapOn("A");
    tapOn("A");
    // The routine takes its first step as it is started, before the tap. Neither the queued work
    // nor Ping, the button's second call, leaves a note after a vanished.
    EXPECT_THAT(takeEvents(), ElementsAre("a routine", "a disable", "a vanished"));
    // Only the button is left.
    EXPECT_EQ(object("A").components().size(), 1u);
}

// The button is part of the tree that its first call destroys, so the rest of its calls must not
// depend on the button still being there. The second tap finds no button and adds nothing.
TEST_F(LifeCycle, AButtonFinishesItsCallsAfterOneDestroysItsWholeTree) {
    begin(R"(
        - name: Window
          children:
            - Probe: {tag: a, other: Window}
              Button: {calls: [Probe.Demolish, B/Probe.Ping], feedback: true}
        - {name: B, Probe: {tag: b}})");
    tap({10, 10});
    tap({10, 10});
    EXPECT_THAT(takeEvents(), ElementsAre("a disable", "a demolished", "b ping"));
}

TEST_F(LifeCycle, AnErrorEndsOnlyItsOwnOperation) {
    begin(R"(
        - {name: Gone}
        - Probe: {tag: a, other: Gone}
          Button: {calls: [Probe.Fail, Probe.Demolish, show Gone, Probe.Ping]})");
    object("Gone").destroy();
    step();
    tap({10, 10});
    // Ping is the last of four calls, so its note shows that the button went on past the failures
    // before it.
    EXPECT_THAT(takeEvents(), ElementsAre("a ping"));
    EXPECT_THAT(takeErrors(), ElementsAre("it failed", ::testing::HasSubstr("gone")));
}

TEST_F(LifeCycle, ThePictureChangesOnlyWhenSomethingVisibleDoes) {
    begin(R"(
        - {name: Shown, Panel: {color: "#ff0000"}}
        - {name: Away, position: [2500, 0], Panel: {color: "#00ff00"}})");
    // Away starts at x 2500, beyond the right edge of the canvas, and is not in the picture.
    const auto version = world().pictureVersion();
    EXPECT_EQ(world().picture().size(), 1u);

    object("Away").setPosition({5000, 0});
    // Hidden and shown again before anyone looks, the object leaves the picture as it was, and the
    // version must not rise.
    object("Shown").setActive(false);
    object("Shown").setActive(true);
    wait(1);
    EXPECT_EQ(world().pictureVersion(), version);

    object("Away").setPosition({100, 200});
    EXPECT_GT(world().pictureVersion(), version);
    // Positions count upwards and the picture downwards, so y 200 becomes -200. The box still
    // overlaps the canvas and is therefore drawn.
    EXPECT_EQ(world().picture().back().box, (Rect{100, -200, 1080, 1920}));
}

}  // namespace
}  // namespace doors
