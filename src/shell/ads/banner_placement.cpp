/*
 * Keeps one banner at a screen edge: the base's request calls createAd, which sizes the banner to
 * the device, and the named methods show or hide it. Hiding also destroys, so after it a banner
 * comes back only through a new request.
 */
#include "shell/ads/banner_placement.h"

#include "framework/room_names.h"

namespace doors {
namespace {

/// Room 19's ending handler acts only while this flag is set, so only then does its control leave the room.
constexpr int kRoom19WayOutOpen = 125;

}  // namespace

BannerPlacement::BannerPlacement(const std::string& prefix, BannerEdge edge, std::string unitSetting)
    : Placement(std::move(unitSetting)), edge_(edge), room19Flags_(*this, flagStoreClass(19)) {
    method(prefix + "Show", [this] {
        if (bannerView_) bannerView_->show();
    });
    method(prefix + "Hide", [this] { hide(); });
    method(prefix + "HideNo19", [this] {
        if (room19Flags_->get(kRoom19WayOutOpen)) hide();
    });
}

std::shared_ptr<Ad> BannerPlacement::createAd(const std::string& unit) {
    const System& system = platform().system;
    // A safe area without width falls back to the full screen. The result is in device-independent
    // units: 1080 pixels at a scale of 3 give a width of 360.
    const float pixels = system.safeArea().w > 0 ? system.safeArea().w : system.screenSize().x;
    const int adWidth = static_cast<int>(pixels / system.deviceScale());
    logInfo("requesting width: " + std::to_string(adWidth));
    bannerView_ = ads().createBanner(unit, ads().adaptiveBannerSize(adWidth), edge_);
    return bannerView_;
}

void BannerPlacement::hide() {
    if (!bannerView_) return;
    bannerView_->hide();
    bannerView_->destroy();
}

}  // namespace doors
