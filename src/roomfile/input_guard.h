#pragma once

#include "framework/fade_manager.h"

namespace doors {

/// Swallows taps while timed steps are pending or the scene is being left. A sequence that could be left
/// or saved half way would continue without its last step.
class InputGuard : public Component {
public:
    InputGuard() { field("shield", shield_); }

private:
    void onUpdate() override {
        shield_->setActive(world().schedule().hasDelayedCalls() || fader_->leaving());
    }

    Ref<SceneObject> shield_;
    Singleton<FadeManager> fader_{*this};
};

}  // namespace doors
