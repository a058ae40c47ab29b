/*
 * Loads full-screen ads ahead of time and shows each at its own moment: on return to the app, on
 * leaving an ending, or on the title screen. The triggers test loaded() first, then show the ad
 * through a delayed call by method name, which gives a cover or a fade time to begin.
 */
#include "shell/ads/interstitial_placements.h"

namespace doors {

InterstitialPlacement::InterstitialPlacement(std::string unitSetting, std::string showMethod)
    : Placement(std::move(unitSetting)), showMethod_(std::move(showMethod)) {
    privateMethod(showMethod_, [this] { interstitial_->show(); });
}

std::shared_ptr<Ad> InterstitialPlacement::createAd(const std::string& unit) {
    interstitial_ = ads().createInterstitial(unit);
    return interstitial_;
}

ResumeInterstitial::ResumeInterstitial() : InterstitialPlacement("resumeInterstitial", "insute") {
    field("Load1", cover_);
    method("GdRequestInterstitial2", [this] { request(true); });
    method("RequestInterstitial2", [this] { request(false); });
    method("HandleOnAdClosed", [this] { HandleOnAdClosed(); });
}

std::shared_ptr<Ad> ResumeInterstitial::createAd(const std::string& unit) {
    auto ad = InterstitialPlacement::createAd(unit);
    // The ad can outlive this component, so the handler holds a Ref and checks it before use.
    interstitial_->onClosed([self = Ref(this)] {
        if (self) self->HandleOnAdClosed();
    });
    return ad;
}

void ResumeInterstitial::onPause(bool pausing) {
    if (pausing) return;
    // Without a loaded ad, or after a video, this return shows nothing; it clears the flag and
    // requests an ad for the next one.
    if (!loaded() || globalFlags().get(global_flag::kAdShowing)) return requestAfresh();
    cover_->setActive(true);
    showAfter(0.1f);
}

void ResumeInterstitial::HandleOnAdClosed() {
    cover_->setActive(false);
    requestAfresh();
}

void ResumeInterstitial::requestAfresh() {
    globalFlags().set(global_flag::kAdShowing, false);
    request();
}

EndingInterstitial::EndingInterstitial() : InterstitialPlacement("endingInterstitial", "AdEND") {
    method("AdTitle", [this] { AdTitle(); });
}

void EndingInterstitial::AdTitle() {
    if (!loaded()) return fader_->LoadLevel("game", 2);
    // The ad opens just before the scene goes, which would drop the delayed call.
    fader_->LoadLevel("game", 0.4f);
    // This delay must stay below the 0.4 seconds given to the fade.
    showAfter(0.3f);
}

TitleInterstitial::TitleInterstitial() : InterstitialPlacement("titleInterstitial", "AdEND") {
    field("KURO", cover_);
    method("LoadTo", [this] { LoadTo(); });
    method("HandleOnAdClosed", [] {});
}

void TitleInterstitial::LoadTo() {
    // Without a loaded ad the cover must stay off, since nothing here would take it away again.
    if (!loaded()) return;
    cover_->setActive(true);
    showAfter(0.5f);
}

}  // namespace doors
