/*
 * Plays the game select screen through its named buttons and checks the scene, marks, dialogs and
 * links that follow. Presses count only once the opening cover has gone, and scene changes take
 * seconds, so the waits are part of each test's path. Progress is set up by writing global flags
 * before the scene is loaded.
 */
#include "framework/room_names.h"
#include "support/shell_fixture.h"

namespace doors {
namespace {

using namespace ::testing;
using GameSelectTest = ShellFixture;

TEST_F(GameSelectTest, EveryTitleOpensAndLeadsBack) {
    load("game");
    EXPECT_FALSE(canPress("GameSelect.GameNo16")) << "the cover is up";
    for (int room = kFirstRoom; room <= kLastRoom; ++room) {
        wait(3.1);
        press(roomClass("GameSelect.GameNo", room));
        wait(6.2);
        // An assertion that ends the test, because the following presses need this scene and would
        // fail for each later room as well.
        ASSERT_EQ(world().sceneName(), roomName(room, "title"));
        press(roomClass("MovesTitleNo", room) + ".GameSceneback");
        wait(1.1);
        // Coming back from a title brings up an interstitial, which has to be closed before the
        // next room can be chosen.
        press("MobileAds.CloseInterstitial");
        ASSERT_EQ(world().sceneName(), "game");
    }
}

TEST_F(GameSelectTest, MarksShowForAnyEndingAndStarsForAll) {
    for (const int flag : {11, 21, 23, 35, 36}) globalFlags().set(flag);
    load("game");
    std::vector<std::string> shown;
    for (int room = kFirstRoom; room <= kLastRoom; ++room) {
        for (const char* kind : {"Mark", "Star"}) {
            if (showing(roomClass(kind, room))) shown.push_back(roomClass(kind, room));
        }
    }
    // The list is built in room order, mark before star, so an exact match also proves that no
    // other room shows either. Mark24 without Star24 is a room with some endings but not all.
    EXPECT_THAT(shown, ElementsAre("Mark16", "Mark24", "Mark30", "Star30"));
}

TEST_F(GameSelectTest, TheFinaleNeedsEveryClearMark) {
    using namespace global_flag;
    // Each pass sets all clear marks but one, and rewrites the mark that the pass before left out.
    for (int missing = kFirstClearMark; missing <= kLastClearMark; ++missing) {
        for (int flag = kFirstClearMark; flag <= kLastClearMark; ++flag)
            globalFlags().set(flag, flag != missing);
        load("game");
        EXPECT_FALSE(showing("END")) << missing;
    }
    // The last pass left out just this flag, so setting it completes the set.
    globalFlags().set(kLastClearMark);
    load("game");
    wait(3.1);
    press("GameSelect.AllEND");
    wait(2.1);
    ASSERT_EQ(world().sceneName(), "allending");
    press("MoveEndALL.OnGameSelect");
    wait(6.2);
    press("GameSelect.ENDclose");
    EXPECT_TRUE(canPress("GameSelect.GameNo23"));
}

TEST_F(GameSelectTest, OneDebounceServesAllButtons) {
    load("game");
    wait(3.1);
    press("GameSelect.GameNo16");
    wait(1.5);
    // Comes 1.5 seconds after the first press, while that one is still leading away. It must
    // change neither the destination nor add a second sound.
    press("GameSelect.GameNo17");
    wait(5);
    EXPECT_EQ(world().sceneName(), "no16title");
    EXPECT_THAT(takeSounds(), ElementsAre(8));
}

TEST_F(GameSelectTest, TheBackKeyAsksToQuitOnAndroidOnly) {
    load("game");
    // The other platform goes first, since on Android the dialog opens and stays until it is
    // answered.
    for (const bool android : {false, true}) {
        platform().android = android;
        world().pressBackKey();
        step();
        EXPECT_EQ(canPress("Daiarogu.PushYes"), android);
    }
    press("Daiarogu.PushNo");
    EXPECT_EQ(xOf("QuitDialog"), 4500);
    EXPECT_FALSE(platform().hasQuit);
}

TEST_F(GameSelectTest, ThePrivacyPageFollowsTheLanguage) {
    // Japanese has its own page; Korean stands for the languages that get the English one.
    for (const auto& [language, page] : {std::pair{Language::Japanese, "/ja"}, {Language::Korean, "/en"}}) {
        restart({.language = language});
        load("game");
        call("GameSelect.PrivacyPolicyPUSH");
        EXPECT_THAT(platform().openedLinks, ElementsAre(EndsWith(page)));
    }
}

TEST_F(GameSelectTest, OnlyWebAddressesAreOpened) {
    // The three calls below meet a file address, a missing entry and a plain http address, in that
    // order. The first two each log an error and open nothing.
    restartWithSettings("links: {storePageA: 'file:///etc/passwd', socialPage: 'http://example.org/news'}");
    loadYaml("[{MoveEndALL: {NetworkWindow: Badge}}, {name: Badge}]");
    call("MoveEndALL.OnReview");
    call("MoveEndALL.GamesApp");
    call("MoveEndALL.OnFollow");
    EXPECT_THAT(platform().openedLinks, ElementsAre("http://example.org/news"));
    EXPECT_THAT(takeErrors(),
                ElementsAre(HasSubstr("not a web address"), HasSubstr("'links.developerPage' is missing")));
}

TEST_F(GameSelectTest, ASettingsFileThatCannotBeReadIsReadAndReportedOnce) {
    restartWithSettings("links: {shop: [https://example.org/shop\n");
    load("game");
    for (int tap = 0; tap < 3; ++tap) call("GameSelect.RAKUTEN");
    EXPECT_THAT(platform().openedLinks, IsEmpty());
    EXPECT_THAT(takeErrors(), ElementsAre(StartsWith("settings.yaml:2: ")));
}

}  // namespace
}  // namespace doors
