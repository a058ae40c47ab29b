/*
 * Ties class names to the shell's component types in a registry. registerShell is the entry point
 * and runs the groups in turn: screens, ads, sharing and effects. Some types are added under
 * several names, with further arguments that set the variants apart.
 */
#include "shell/register.h"

#include "shell/ads/ad_starters.h"
#include "shell/ads/banner_placement.h"
#include "shell/ads/house_ads.h"
#include "shell/ads/house_videos.h"
#include "shell/ads/interstitial_placements.h"
#include "shell/consent/consent_screen.h"
#include "shell/consent/country_picker.h"
#include "shell/dialogs.h"
#include "shell/effects/blinker.h"
#include "shell/effects/loading_indicators.h"
#include "shell/effects/text_fader.h"
#include "shell/effects/text_localizer.h"
#include "shell/game_select.h"
#include "shell/share/screenshot_share.h"
#include "shell/share/window_share_sheet.h"
#include "shell/splash.h"

namespace doors {
namespace {

void registerScreens(Registry& registry) {
    // The name is a string of its own and need not match the type, so renaming a type does not
    // change the name it is registered under.
    registry.add<Splash>("splashMove");
    registry.add<ConsentScreen>("gdprSystem");
    registry.add<CountryPicker>("Example");
    registry.add<GameSelect>("GameSelect");
    registry.add<AllRoomsEnding>("MoveEndALL");
    registry.add<QuitDialog>("Daiarogu");
    registry.add<TitleDialog>("TitleDaiarogu");
}

void registerAds(Registry& registry) {
    registry.add<HouseAds>(MobileAds::kClassName);
    registry.add<HouseVideos>(VideoAds::kClassName);
    registry.add<HouseCardView>("HouseCardView");
    // One type serves both banners; the arguments after the class name tell the top edge from the
    // bottom one.
    registry.add<BannerPlacement>("AdmobHeader", "Header", BannerEdge::Top, "topBanner");
    registry.add<BannerPlacement>("AdmobFooter", "Footer", BannerEdge::Bottom, "bottomBanner");
    registry.add<ResumeInterstitial>("AdmobBG");
    registry.add<EndingInterstitial>("AdmobEND");
    registry.add<TitleInterstitial>("AdmobOP");
    registry.add<AdReset>("AdReset");
    registry.add<AdVideoLauncher>("AdVideoLauncher");
}

void registerSharing(Registry& registry) {
    // Registered under the name that the abstract ShareSheet declares, not its own, so that
    // sharing code depends on the interface alone.
    registry.add<WindowShareSheet>(ShareSheet::kClassName);
    registry.add<RoomShare>("Share");
    registry.add<TitleShare>("ShareTitel");
}

void registerEffects(Registry& registry) {
    registry.add<TextFader>("TextFader");
    // TextFader adds this effect and the next to its object by these names and casts the results
    // to these types. A changed name or type here must be changed there too, or enabling a
    // TextFader fails.
    registry.add<CharLimiter>("CharLimiter");
    registry.add<CharFader>("CharFader");
    registry.add<TextLocalizer>("TextLocalizer");
    // The three blinkers share a type and differ in their arguments: the last has 3.0 where the
    // others have 1.0, and the second alone uses When::Offline.
    registry.add<Blinker>("Tenmetsu", "BATT", 1.0f, Blinker::When::Always);
    registry.add<Blinker>("NowNetwork", "on1", 1.0f, Blinker::When::Offline);
    registry.add<Blinker>("EndingMovieNo18", "ImageBG", 3.0f, Blinker::When::Always);
    registry.add<BarFiller>("FillImageScript");
    registry.add<Spinner>("load_icon");
    registry.add<LoadingLabelTimer>("nowload");
}

}  // namespace

void registerShell(Registry& registry) {
    registerScreens(registry);
    registerAds(registry);
    registerSharing(registry);
    registerEffects(registry);
}

}  // namespace doors
