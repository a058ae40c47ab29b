#pragma once

#include "framework/flag_store.h"
#include "shell/ads/ad_services.h"

namespace doors {

/// Starts the mobile-ads service and logs its adapters' states. It belongs in no scene before consent.
class AdReset : public Component {
    void onStart() override;

    Singleton<MobileAds> ads_{*this};
};

/// Starts the video-ads service, and plays a video on request.
class AdVideoLauncher : public Component {
public:
    AdVideoLauncher();

private:
    void onStart() override;
    void MoviePlay();

    Singleton<VideoAds> videos_{*this};
    Singleton<FlagStore> globalFlags_{*this};
};

}  // namespace doors
