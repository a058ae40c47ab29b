/*
 * Starts the two ad services when their components start, and plays a video on request.
 */
#include "shell/ads/ad_starters.h"

#include "framework/settings.h"

namespace doors {

void AdReset::onStart() {
    ads_->start([](const MobileAds::Adapters& adapters) {
        for (const auto& [name, state] : adapters) {
            if (state == MobileAds::AdapterState::NotReady) logInfo("Adapter: " + name + " not ready.");
            if (state == MobileAds::AdapterState::Ready) logInfo("Adapter: " + name + " is initialized.");
        }
    });
}

AdVideoLauncher::AdVideoLauncher() {
    method("MoviePlay", [this] { MoviePlay(); });
}

void AdVideoLauncher::onStart() {
    videos_->start(setting(world(), "ads.videoGameId"), /*testMode=*/false);
}

void AdVideoLauncher::MoviePlay() {
    if (!videos_->ready()) return;
    // Set only once a video is ready; after a refused request the flag would stay up and cost the
    // next return from the background its interstitial.
    globalFlags_->set(global_flag::kAdShowing);
    videos_->show();
}

}  // namespace doors
