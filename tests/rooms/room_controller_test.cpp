/*
 * Drives the controllers of single rooms by method name and checks the stage, close-up, sounds and
 * flags that follow. Most tests load a class, set the flags it should find, call a handler and
 * read the results, and those with delayed effects also move time on. Tests of saving restart the
 * game and load the flags again, so that they read the store and not memory.
 */
#include "engine/widgets/audio_source.h"
#include "framework/fade_manager.h"
#include "support/locked_store.h"
#include "support/rules_fixture.h"

namespace doors {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using RoomControllerTest = RulesFixture;
using ImageSwitchTest = RulesFixture;

TEST_F(RoomControllerTest, StageAndCloseUpMethodsMoveOnlyTheirOwnPanel) {
    loadClasses(16, {"MovesNo16"});
    call("MovesNo16.STAGE160");
    EXPECT_EQ(object("PanelItems").position(), kNowhere);
    call("MovesNo16.ITEM9_3");
    // Stages lie side by side at a spacing that differs by room: 159 times 2500 gives 397500 for
    // stage 160 here, and 48 times 1500 gives 72000 for stage 49 in room 29.
    EXPECT_EQ(object("PanelRooms").position().x, -397500);
    EXPECT_EQ(object("PanelItems").position().x, 70000);

    loadClasses(29, {"MovesNo29"});
    call("MovesNo29.STAGE49");
    call("MovesNo29.ITEM10_6");
    EXPECT_EQ(object("PanelRooms").position().x, -72000);
    EXPECT_EQ(object("PanelItems").position().x, 52500);
    EXPECT_THAT(takeSounds(), IsEmpty());
}

TEST_F(RoomControllerTest, OnlyTheFirstClauseThatHoldsActs) {
    const struct {
        const char* handler;
        std::vector<int> flags;
        int stage;
        std::vector<int> sounds;
    } cases[] = {
        {"Item1use1no16", {11, 78, 118}, 87, {14}},  // Two clauses hold.
        {"Item1use1no16", {11, 78}, 0, {4}},         // Its action makes an earlier clause hold.
        {"Item1use1no16", {11}, 0, {12}},
        {"Idou14no16", {122, 124}, 0, {}},  // None holds.
        {"LRbox1no16", {}, 75, {7}},        // Either of two tests is enough.
        {"LRbox1no16", {121, 127}, 75, {7}},
        {"LRbox1no16", {121}, 81, {7, 4}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.handler + ::testing::PrintToString(each.flags));
        // Loading afresh for each case starts it from stage 0, so a 0 in the table means that the
        // handler moved nowhere.
        loadClasses(16, {"MovesNo16"});
        setOnly(each.flags);
        component("MovesNo16").call(each.handler);
        EXPECT_EQ(stage(), each.stage);
        EXPECT_EQ(takeSounds(), each.sounds);
    }
}

TEST_F(RoomControllerTest, AGuardReadsNoFlagAfterTheTestThatDecidesIt) {
    struct Reads : FlagStore::Watcher {
        void onRead(int flag, bool) override { flags.push_back(flag); }
        void onWrite(int, bool) override {}
        std::vector<int> flags;
    } reads;
    loadClasses(16, {"MovesNo16"});
    flags().watch(&reads);
    call("MovesNo16.Item2use1no16");
    call("MovesNo16.LRbox1no16");
    // The watcher is a local of this test while the store belongs to the fixture, so it must be
    // taken off before it goes out of scope.
    flags().watch(nullptr);
    // With no flags set, a clear 12 settles the first handler's guard and a clear 121 the
    // second's, so 127 is not read.
    EXPECT_THAT(reads.flags, ElementsAre(12, 121));
}

TEST_F(RoomControllerTest, AnItemGoesFromPickUpThroughTheBarToItsUse) {
    loadClasses(16, {"MovesNo16", "ItemWakuNo16", "IconShowDelNo16"});
    step();
    call("MovesNo16.Item1get1no16");
    call("ItemWakuNo16.ITEM01waku");
    // A step is needed after a call, as the icons and frames follow the flags when the world is
    // updated.
    step();
    EXPECT_EQ(closeUp(), (CloseUp{1, 1}));
    EXPECT_TRUE(shown("Item1") && shown("Waku1"));

    call("MovesNo16.Item1use1no16");
    step();
    EXPECT_THAT(flagsSet(), ElementsAre(1, 21, 78, 118));
    EXPECT_FALSE(shown("Item1") || shown("Waku1"));

    call("MovesNo16.Item1get2no16");
    step();
    EXPECT_TRUE(shown("Item1"));
}

TEST_F(RoomControllerTest, AContinuedGameOpensAtTheStageThatItsFlagsName) {
    for (const auto& [saved, opening] : {std::pair{std::vector{74, 75}, 129}, {std::vector{74, 76}, 0}}) {
        loadClasses(16, {"MovesNo16"});
        setOnly(saved);
        // The flags are in place before the first step, which is when the opening stage is chosen.
        // With 74 and 76 it stays at 0.
        step();
        EXPECT_EQ(stage(), opening);
    }
}

TEST_F(RoomControllerTest, AnEndingSavesItsMarkAndTakesNoSecondTap) {
    loadClasses(16, {"MovesNo16"});
    Component& controller = component("MovesNo16");
    controller.call("GameEnding1");
    controller.call("GameEnding1");
    // Sound 39 once for two calls shows that the second did nothing.
    EXPECT_THAT(takeSounds(), ElementsAre(39));
    EXPECT_TRUE(component<FadeManager>("FadeManager").leaving());

    restart();
    globalFlags().load();
    EXPECT_TRUE(globalFlags().get(11));
}

TEST_F(RoomControllerTest, AnEndingReachedWhileTheSavesAreLockedKeepsItsMarkOnceTheyAreFree) {
    // Loaded before the store is locked, so that reading succeeds and the failure met below is one
    // of writing.
    globalFlags().load();
    loadClasses(16, {"MovesNo16"});
    {
        const LockedStore lock(data.path / SqlitePreferences::kFileName);
        call("MovesNo16.GameEnding1");
        wait(6);
    }
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("cannot save")));
    // The lock is gone with its block, and the save is tried again within this time without
    // another tap.
    wait(2.1);
    restart();
    globalFlags().load();
    EXPECT_TRUE(globalFlags().get(11));
}

TEST_F(RoomControllerTest, TheFailureEndingSavesTheRoomAndEarnsNoMark) {
    loadClasses(18, {"MovesNo18"});
    setOnly({1, 78});
    call("MovesNo18.Item1use3no18");
    EXPECT_TRUE(component<FadeManager>("FadeManager").leaving());
    EXPECT_FALSE(globalFlags().get(13));

    restart();
    flags().load();
    // The room is stored with the same flags that it had before the item was used.
    EXPECT_THAT(flagsSet(), ElementsAre(1, 78));
}

TEST_F(RoomControllerTest, TheWaterLoopRunsUntilItIsStopped) {
    loadClasses(18, {"MovesNo18"});
    const AudioSource& water = *object("Taki_BGM").find<AudioSource>();
    call("MovesNo18.Idou21no18");
    // Moving to another stage leaves the loop running, and the expectation after SEstop shows what
    // ends it.
    call("MovesNo18.STAGE001");
    EXPECT_TRUE(water.playing());
    call("MovesNo18.SEstop");
    EXPECT_FALSE(water.playing());
}

TEST_F(RoomControllerTest, ADelayedStepComesWhereverThePlayerHasGone) {
    loadClasses(23, {"MovesNo23"});
    setOnly({13, 81});
    call("MovesNo23.Item3use1no23");
    call("MovesNo23.STAGE002");
    // The wait stops short of the delayed step, so stage 2 is the player's own move. The step then
    // takes over by 0.6 seconds.
    wait(0.4);
    EXPECT_EQ(stage(), 2);
    wait(0.2);
    EXPECT_EQ(stage(), 70);
}

TEST_F(ImageSwitchTest, OnlyATwoWaySwitchUndoesItself) {
    loadClasses(16, {"ImageDelNo16"});
    // Kesi2 starts hidden here so that its appearing can only be the work of the rules.
    object("Kesi2").setActive(false);
    setOnly({102, 114, 115});
    step();
    EXPECT_FALSE(shown("Kesi1") || shown("Kesi4") || shown("Kesi5"));
    EXPECT_TRUE(shown("Kesi2") && shown("Kesi3"));

    setOnly({});
    step();
    // With the flags cleared, Kesi5 alone comes back. Kesi1 and Kesi4 stay hidden and Kesi2 stays
    // shown, as their switches work one way.
    EXPECT_FALSE(shown("Kesi1") || shown("Kesi4"));
    EXPECT_TRUE(shown("Kesi2") && shown("Kesi5"));
}

}  // namespace
}  // namespace doors
