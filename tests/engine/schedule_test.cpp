/*
 * Tests the three kinds of work that the schedule carries over frames: delayed calls, routines and
 * moves. Probes note calls and steps in order, and the moves are judged by the position of A. The
 * clock advances only through step and wait, so the frame in which something happens is exact.
 */
#include <gmock/gmock.h>

#include "support/probe.h"

namespace doors {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ScheduleTest : public ProbedGame {
protected:
    ScheduleTest() { begin("[{name: A, Probe: {tag: a}}, {name: B, Probe: {tag: b}}]"); }

    void moveA(Vec2 target, float duration, float delay = 0) {
        world().schedule().moveTo(object("A"), target, duration, delay);
    }
    Vec2 positionOfA() { return object("A").position(); }
};

TEST_F(ScheduleTest, DelayedCallsRunInTheirFrameByDueTimeAndNeverMerge) {
    probe("A").callLater("Ping", 1);
    probe("A").callLater("Ping", 1);
    probe("B").callLater("Ping", 0.99f);
    // At 60 frames a second, 0.99 s is 59.4 frames, so the calls of both probes fall due in frame
    // 60. B still goes first, as its time is earlier, though it was asked for last.
    wait(59 * HeadlessGame::kFrameSeconds);
    EXPECT_THAT(takeEvents(), IsEmpty());
    step();
    EXPECT_THAT(takeEvents(), ElementsAre("b ping", "a ping", "a ping"));
    EXPECT_FALSE(world().schedule().hasDelayedCalls());
    // A wrong name is reported when the call is asked for, not when it falls due.
    EXPECT_THROW(probe("A").callLater("Misspelt", 1), OperationError);
}

TEST_F(ScheduleTest, ACallThatAsksForItselfWithNoDelayRunsOnceAFrame) {
    // The new request is due at once, and would keep the frame from ending if it were served in
    // the same frame.
    probe("A").callLater("Again", 0);
    step();
    step();
    EXPECT_THAT(takeEvents(), ElementsAre("a again", "a again"));
}

TEST_F(ScheduleTest, ARoutineStepsAtOnceAndThenAfterEachFramesUpdates) {
    Probe& a = probe("A");
    a.notesUpdates = true;
    a.atEndOfFrame([&] { a.note("end"); });
    a.startRoutine([&a, steps = 0]() mutable {
        // The first step runs inside startRoutine, before any update. The third returns false and
        // ends the routine, so the third frame has only an update.
        a.note("step");
        return ++steps < 3;
    });
    wait(3 * HeadlessGame::kFrameSeconds);
    // The end of the frame comes after the routine's step, although it was asked for before the
    // routine, and it comes only once.
    EXPECT_THAT(takeEvents(),
                ElementsAre("a step", "a update", "a step", "a end", "a update", "a step", "a update"));
}

TEST_F(ScheduleTest, ARoutineStartedDuringAFrameDoesNotStepTwiceInIt) {
    int steps = 0;
    // The routine starts in the middle of a frame and takes its first step there, so the frame's
    // own round of routines must pass it over.
    world().schedule().callLater(probe("A"), 0,
                                 [&] { probe("A").startRoutine([&] { return ++steps > 0; }); });
    step();
    EXPECT_EQ(steps, 1);
    step();
    EXPECT_EQ(steps, 2);
}

TEST_F(ScheduleTest, AMoveWaitsThenEasesOutFromWhereTheObjectThenIs) {
    moveA({300, 0}, 1, 0.5f);
    // A move with no duration lands at once, and does not cancel the one that is still waiting.
    moveA({100, 0}, 0);
    EXPECT_EQ(positionOfA(), (Vec2{100, 0}));
    wait(0.5);
    EXPECT_NEAR(positionOfA().x, 100, 0.01);
    wait(0.5);
    // Halfway in time from 100 to 300, an even pace would be at 200. Easing out is fast at first
    // and so is already beyond it.
    EXPECT_GT(positionOfA().x, 200);
    EXPECT_LT(positionOfA().x, 300);
    wait(0.5);
    EXPECT_EQ(positionOfA(), (Vec2{300, 0}));
}

TEST_F(ScheduleTest, ANewMoveReplacesTheOneUnderWayAndAMoveEndsWithItsObject) {
    moveA({1000, 0}, 2);
    world().schedule().moveTo(object("B"), {1000, 0}, 2);
    wait(0.5);
    moveA({0, -50}, 0.5f);
    object("B").destroy();
    // Long enough for the replaced move to have reached 1000 if it were still running, and for
    // that of B to have touched an object that is gone.
    wait(3);
    EXPECT_EQ(positionOfA(), (Vec2{0, -50}));
}

}  // namespace
}  // namespace doors
