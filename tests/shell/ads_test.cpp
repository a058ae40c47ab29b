/*
 * Loads ad components from YAML scenes, calls their methods by name, and judges the result by the
 * request lines in the log and by which named objects are showing. Many tests start from one scene
 * that holds each placement and then let time pass with wait, so a check describes the moment
 * reached by the waits before it.
 */
#include "support/shell_fixture.h"

namespace doors {
namespace {

using namespace ::testing;

// Load1 and KURO start inactive, so a test that finds one of them showing knows that an ad
// component switched it on.
constexpr const char* kEveryPlacement = R"(
- {AdReset: {}, AdmobHeader: {}, AdmobFooter: {}, AdVideoLauncher: {}}
- {AdmobBG: {Load1: Load1}, AdmobOP: {KURO: KURO}, AdmobEND: {}}
- {name: Load1, active: false}
- {name: KURO, active: false})";

class Ads : public ShellFixture {
protected:
    // Clearing the log after startAds leaves what this load and its wait log, so the request count
    // stays at five even when a test loads twice.
    void loadPlacements() {
        startAds();
        log.infos.clear();
        loadYaml(kEveryPlacement);
        wait(0.2);
    }

    // No time passes between the two calls, so callers must wait before they expect an ad rather
    // than just its cover.
    void leaveAndReturn() {
        world().setPaused(true);
        world().setPaused(false);
    }

    std::vector<std::string> requests() {
        // Filters a copy, because tests also search log.infos for other lines.
        std::vector<std::string> lines = log.infos;
        std::erase_if(lines, [](const std::string& line) { return !line.starts_with("house ad requested"); });
        return lines;
    }
};

TEST_F(Ads, EveryRequestCarriesTheConsent) {
    loadPlacements();
    EXPECT_THAT(requests(), AllOf(SizeIs(5), Each(Not(HasSubstr("npa")))));
    EXPECT_THAT(log.infos, Contains("Adapter: House is initialized."));

    globalFlags().set(global_flag::kNonPersonalisedAds);
    loadPlacements();
    EXPECT_THAT(requests(), AllOf(SizeIs(5), Each(EndsWith(" npa=1"))));
}

TEST_F(Ads, BannerWidthComesFromTheSafeAreaOrElseTheScreen) {
    // Pixels are divided by the scale and cut, not rounded: 1000 / 2.625 is 380.95 and gives 380.
    // A safe width of 0 falls back to the screen, where 1080 / 2.625 gives 411.
    platform().scale = 2.625f;
    for (const auto& [safeWidth, line] :
         {std::pair{1000.0f, "requesting width: 380"}, {0, "requesting width: 411"}}) {
        platform().safe = Rect{0, 0, safeWidth, 1920};
        loadPlacements();
        EXPECT_THAT(log.infos, Contains(line));
    }
}

TEST_F(Ads, ABannerOutlivesItsSceneAndTheNextTakesItsPlace) {
    loadPlacements();
    const std::string first = textOf("TopBannerTitle");
    loadYaml("[]");
    wait(0.2);
    EXPECT_TRUE(showing("TopBanner"));

    loadPlacements();
    EXPECT_NE(textOf("TopBannerTitle"), first);
    call("AdmobHeader.HeaderHide");
    EXPECT_FALSE(showing("TopBanner"));
    EXPECT_TRUE(showing("BottomBanner"));
}

TEST_F(Ads, ADestroyedBannerIgnoresShowAndHide) {
    startAds();
    loadYaml("[{name: Old, AdmobHeader: {}}, {name: New, active: false, AdmobHeader: {}}]");
    wait(0.2);
    // Held through its object because the scene has two AdmobHeaders. Once its banner is hidden,
    // HeaderShow must not bring it back, and later its HeaderHide must not touch New's banner.
    Component& old = *object("Old").components().front();
    old.call("HeaderHide");
    old.call("HeaderShow");
    EXPECT_FALSE(showing("TopBanner"));

    object("New").setActive(true);
    wait(0.2);
    old.call("HeaderHide");
    EXPECT_TRUE(showing("TopBanner"));
}

TEST_F(Ads, Room19HidesItsBannersOnlyOnceTheWayOutIsOpen) {
    loadPlacements();
    // The closed case comes first, while the banner is still there to be kept; the second pass
    // then hides it.
    for (const bool open : {false, true}) {
        roomFlags(19).set(125, open);
        call("AdmobFooter.FooterHideNo19");
        EXPECT_EQ(showing("BottomBanner"), !open);
    }
}

TEST_F(Ads, ARoomIsNeverAdvertisedInsideItself) {
    startAds();
    const std::string own = world().scenes().file("rooms/17/texts.yaml")["title"]["en"].text();
    // Successive requests bring different ads, so a single visit would prove little. The title
    // must also be non-empty, or a banner that never loaded would pass.
    for (int visit = 0; visit < 15; ++visit) {
        loadYaml("[{AdmobHeader: {}}]", "no17room1");
        wait(0.1);
        EXPECT_THAT(textOf("TopBannerTitle"), AllOf(Not(IsEmpty()), Ne(own)));
    }
}

TEST_F(Ads, ResumingShowsAnAdBehindACoverUntilItIsClosed) {
    loadPlacements();
    leaveAndReturn();
    EXPECT_TRUE(showing("Load1"));
    EXPECT_FALSE(showing("Interstitial"));
    wait(0.15);

    // Each of these replaces the ad that is on screen, which must not strand the cover.
    for (int again = 0; again < 3; ++again) {
        leaveAndReturn();
        wait(0.2);
    }
    press("MobileAds.CloseInterstitial");
    EXPECT_FALSE(showing("Load1"));
    EXPECT_FALSE(showing("Interstitial"));
}

TEST_F(Ads, AVideoRunsItsTimeAndSparesTheNextResume) {
    loadPlacements();
    call("AdVideoLauncher.MoviePlay");
    wait(5.9);
    EXPECT_TRUE(showing("Video"));
    EXPECT_FALSE(canPress("VideoAds.CloseVideo"));
    wait(0.2);
    press("VideoAds.CloseVideo");

    // The video excuses one resume: the first return brings no interstitial, the second does.
    for (const bool adExpected : {false, true}) {
        leaveAndReturn();
        wait(0.2);
        EXPECT_EQ(showing("Interstitial"), adExpected);
    }
}

TEST_F(Ads, TheEndingsAdOpensBeforeTheSceneGoesAndStays) {
    loadPlacements();
    call("AdmobEND.AdTitle");
    wait(0.25);
    EXPECT_FALSE(showing("Interstitial"));
    wait(0.25);
    EXPECT_EQ(world().sceneName(), "game");
    EXPECT_TRUE(showing("Interstitial"));
}

TEST_F(Ads, BlankIdentifiersSwitchEverythingOff) {
    // Empty strings and a YAML null (~) must both count as switched off. The covers are checked
    // too, since with no ad to close nothing would take them away.
    restartWithSettings(
        R"(ads: {topBanner: "", bottomBanner: "", resumeInterstitial: "", titleInterstitial: "",
                                 endingInterstitial: ~, videoGameId: ""})");
    loadPlacements();
    leaveAndReturn();
    call("AdmobOP.LoadTo");
    call("AdVideoLauncher.MoviePlay");
    call("AdmobEND.AdTitle");
    wait(1.9);
    for (const char* name : {"TopBanner", "BottomBanner", "Interstitial", "Video", "Load1", "KURO"}) {
        EXPECT_FALSE(showing(name)) << name;
    }
    EXPECT_FALSE(globalFlags().get(global_flag::kAdShowing));
    wait(0.2);
    EXPECT_EQ(world().sceneName(), "game");
}

}  // namespace
}  // namespace doors
