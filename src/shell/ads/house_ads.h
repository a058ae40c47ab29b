#pragma once

#include <array>

#include "shell/ads/ad_services.h"
#include "shell/ads/house_card.h"

namespace doors {

/// The game's own mobile-ads service. It shows cards of the other rooms and sends nothing anywhere.
/// An ad whose unit identifier is blank never loads.
class HouseAds : public MobileAds {
public:
    HouseAds();

    void start(Started started) override;
    BannerSize adaptiveBannerSize(int width) const override;
    std::shared_ptr<Banner> createBanner(const std::string& unit, BannerSize size, BannerEdge edge) override;
    std::shared_ptr<Interstitial> createInterstitial(const std::string& unit) override;

private:
    template <class Kind>
    class HouseAd;
    class HouseBanner;
    class HouseInterstitial;

    struct Edge {
        Ref<HouseCardView> view;
        std::shared_ptr<Banner> banner;
    };

    void onUpdate() override;
    /// Puts a card on the whole screen. One that is there already counts as closed.
    void openInterstitial(const HouseCard& card, std::function<void()> closed);
    void CloseInterstitial();

    bool started_ = false;
    HouseCardDeck deck_;
    /// Loads to finish. One runs each frame, so that reading cards never holds up a scene.
    std::vector<std::function<void()>> pendingLoads_;
    std::array<Edge, 2> edges_;
    Ref<HouseCardView> interstitialView_;
    std::function<void()> interstitialClosed_;
};

}  // namespace doors
