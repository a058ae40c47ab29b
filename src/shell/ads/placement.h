#pragma once

#include "framework/flag_store.h"
#include "shell/ads/ad_services.h"

namespace doors {

/// Base of the components that own one ad at a time.
class Placement : public Component {
protected:
    /// `unitSetting` is the key of the ad-unit identifier under "ads" in the settings.
    explicit Placement(std::string unitSetting) : unitSetting_(std::move(unitSetting)) {}

    /// Destroys the current ad and loads a new one, non-personalised if the player's consent says so.
    void request();
    /// The same, whatever the consent says.
    void request(bool nonPersonalised);

    MobileAds& ads() const { return *ads_; }
    FlagStore& globalFlags() const { return *globalFlags_; }

private:
    virtual std::shared_ptr<Ad> createAd(const std::string& unit) = 0;

    std::string unitSetting_;
    std::shared_ptr<Ad> current_;
    Singleton<MobileAds> ads_{*this};
    Singleton<FlagStore> globalFlags_{*this};
};

}  // namespace doors
