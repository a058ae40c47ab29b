#pragma once

#include "shell/ads/placement.h"

namespace doors {

/// `AdmobHeader` and `AdmobFooter`. A banner outlives its scene, so a control that leaves the scene hides it.
class BannerPlacement : public Placement {
public:
    /// `prefix` begins the methods' names: HeaderShow, FooterHide.
    BannerPlacement(const std::string& prefix, BannerEdge edge, std::string unitSetting);

private:
    void onStart() override { request(); }
    std::shared_ptr<Ad> createAd(const std::string& unit) override;
    void hide();

    BannerEdge edge_;
    std::shared_ptr<Banner> bannerView_;
    Singleton<FlagStore> room19Flags_;
};

}  // namespace doors
