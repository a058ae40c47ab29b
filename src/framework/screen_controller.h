#pragma once

#include "framework/flag_store.h"

namespace doors {

/// Base of the components that run a screen. Every frame it keeps the screen's network notice
/// (the field `NetworkWindow`) and the offline flag in step with the network.
class ScreenController : public Component {
protected:
    ScreenController();

    /// Declares a public method that opens one of the links of the settings.
    void linkMethod(std::string name, std::string link);
    void hideNetworkNotice() { networkNotice_->setActive(false); }
    FlagStore& globalFlags() const { return *globalFlags_; }

private:
    void onUpdate() final;

    Ref<SceneObject> networkNotice_;
    Singleton<FlagStore> globalFlags_{*this};
};

}  // namespace doors
