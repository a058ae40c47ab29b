/*
 * Replaces a component's ad: destroys the old one, has the subclass create another for the
 * configured unit, then loads it.
 */
#include "shell/ads/placement.h"

#include "framework/settings.h"

namespace doors {

void Placement::request() {
    request(globalFlags_->get(global_flag::kNonPersonalisedAds));
}

void Placement::request(bool nonPersonalised) {
    if (current_) current_->destroy();
    current_ = createAd(setting(world(), "ads." + unitSetting_));
    AdRequest request;
    if (nonPersonalised) request.extras["npa"] = "1";
    current_->load(request);
}

}  // namespace doors
