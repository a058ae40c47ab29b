#pragma once

#include "engine/widgets/text.h"
#include "framework/fade_manager.h"
#include "framework/flag_store.h"
#include "shell/ads/ad_services.h"

namespace doors {

/// `gdprSystem`: takes the player's country and, in Europe, their consent to advertising.
/// Nothing is saved, and no ad service is started, until the screen is left for the game select.
class ConsentScreen : public Component {
public:
    ConsentScreen();

private:
    void onStart() override;
    void Selectbutton();
    void YesButton();
    void leave();

    Ref<Text> country_;
    Ref<SceneObject> thanks_;
    Ref<SceneObject> quitDialog_;
    Ref<SceneObject> adDialog_;
    Singleton<FlagStore> globalFlags_{*this};
    Singleton<FadeManager> fader_{*this};
    Singleton<MobileAds> ads_{*this};
};

}  // namespace doors
