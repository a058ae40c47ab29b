#pragma once

#include "framework/fade_manager.h"
#include "shell/ads/placement.h"

namespace doors {

/// Requests its ad when it is created.
class InterstitialPlacement : public Placement {
protected:
    /// `showMethod` is the name under which a delayed call shows the ad.
    InterstitialPlacement(std::string unitSetting, std::string showMethod);

    void onCreate() override { request(); }
    std::shared_ptr<Ad> createAd(const std::string& unit) override;
    bool loaded() const { return interstitial_ && interstitial_->loaded(); }
    void showAfter(float seconds) { callLater(showMethod_, seconds); }

    std::shared_ptr<Interstitial> interstitial_;

private:
    std::string showMethod_;
};

/// `AdmobBG`: an ad when the app returns from the background, unless it left for a video ad.
class ResumeInterstitial : public InterstitialPlacement {
public:
    ResumeInterstitial();

private:
    void onCreate() override { requestAfresh(); }
    void onPause(bool pausing) override;
    std::shared_ptr<Ad> createAd(const std::string& unit) override;
    void HandleOnAdClosed();
    void requestAfresh();

    Ref<SceneObject> cover_;
};

/// `AdmobEND`: leaves an ending for the game select, by way of an ad if one is loaded.
class EndingInterstitial : public InterstitialPlacement {
public:
    EndingInterstitial();

private:
    void AdTitle();

    Singleton<FadeManager> fader_{*this};
};

/// `AdmobOP`: an ad behind a black cover. The cover goes only with its scene, so `LoadTo` belongs on a
/// control that leaves the scene.
class TitleInterstitial : public InterstitialPlacement {
public:
    TitleInterstitial();

private:
    void LoadTo();

    Ref<SceneObject> cover_;
};

}  // namespace doors
