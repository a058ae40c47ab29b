/*
 * Follows puzzles whose effects come some seconds after a tap, by moving time on with wait and
 * looking at the state between steps. The times add up from the first tap, so a changed wait
 * shifts every later check in its test.
 */
#include "support/rules_fixture.h"

namespace doors {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using SequenceTest = RulesFixture;
using StageHopTest = RulesFixture;

TEST_F(SequenceTest, StepsCountFromTheTriggerAndASecondTapOnlyRattles) {
    loadClasses(16, {"No16Amime1"});
    call("No16Amime1.Amime1");
    EXPECT_THAT(takeSounds(), ElementsAre(7, 11));
    wait(3.1);
    EXPECT_EQ(stage(), 20);
    EXPECT_TRUE(!shown("bed3") && shown("bed4"));
    wait(3);

    call("No16Amime1.Amime1");
    // The stage is left where the first run ended, and no new steps are queued.
    EXPECT_EQ(stage(), 19);
    EXPECT_THAT(takeSounds(), ElementsAre(7));
    EXPECT_FALSE(world().schedule().hasDelayedCalls());
}

TEST_F(SequenceTest, AnArmedSequenceRunsOncePerTapEvenIfTheRunsOverlap) {
    loadClasses(25, {"No25Anime1"});
    call("No25Anime1.Anime1");
    EXPECT_FALSE(world().schedule().hasDelayedCalls());

    setOnly({109});
    call("No25Anime1.Anime1");
    wait(3.5);
    // Flag 109 is still set 3.5 seconds in, so this tap starts a second run. After the next wait
    // that run is 6 seconds old, and after the last one 8.1.
    call("No25Anime1.Anime1");
    wait(6);
    EXPECT_THAT(flagsSet(), IsEmpty());
    EXPECT_TRUE(shown("bed1") && !shown("bed5")) << "the first run has ended, and the second goes on";
    wait(2.1);
    EXPECT_TRUE(shown("bed5") && shown("bed7"));
}

TEST_F(SequenceTest, PendingStepsGoWithASequenceThatDestroysItself) {
    loadClasses(26, {"No26Amime1"});
    setOnly({122});
    call("No26Amime1.Amime1");
    wait(2);
    call("No26Amime1.Amime1");
    wait(3.1);
    EXPECT_EQ(stage(), 63);
    // The flag is set again by hand so that a step left over from the second run, which is 2
    // seconds behind the first, would show by clearing it.
    setOnly({122});
    wait(3);
    EXPECT_THAT(flagsSet(), ElementsAre(122));
}

TEST_F(StageHopTest, ALaterTapDoesNotCancelAnEarlierHop) {
    loadClasses(20, {"No20Amime1"});
    call("No20Amime1.Go2");
    wait(0.2);
    call("No20Amime1.ModoriAO");
    EXPECT_EQ(stage(), 28);
    // The hops land in the order of their taps: 23 by 0.6 seconds after the first, and 21 by 0.8.
    wait(0.4);
    EXPECT_EQ(stage(), 23);
    wait(0.2);
    EXPECT_EQ(stage(), 21);
}

TEST_F(StageHopTest, TheSeesawReachesItsEndOnlyOnce) {
    loadClasses(21, {"No21siso"});
    // The same tap leads to stage 13 and then to 5, and sound 4 is heard in just one of the two
    // rounds.
    for (const int destination : {13, 5}) {
        call("No21siso.Susumu6");
        wait(0.6);
        EXPECT_EQ(stage(), destination);
    }
    EXPECT_THAT(takeSounds(), ElementsAre(98, 4, 98));
}

}  // namespace
}  // namespace doors
