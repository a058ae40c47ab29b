#pragma once

#include "framework/fade_manager.h"
#include "framework/flag_store.h"
#include "shell/ads/ad_services.h"

namespace doors {

/// `splashMove`: loads the global flags, then leads to the consent screen or, once consent has been
/// given, to the game select. While the global flags cannot be read, it stays and tries again.
class Splash : public Component {
public:
    Splash();

private:
    void onStart() override;
    void Go1();

    Singleton<FlagStore> globalFlags_{*this};
    Singleton<FadeManager> fader_{*this};
    Singleton<MobileAds> ads_{*this};
};

}  // namespace doors
