#pragma once

#include "framework/fade_manager.h"

namespace doors {

/// Keeps its `shield` active while the scene fades out, so that a player cannot leave by two ways at once.
/// With `duringSteps` also while delayed calls are pending: a sequence that could be left or saved half way
/// would continue without its last step.
class InputGuard : public Component {
public:
    InputGuard() {
        field("shield", shield_);
        field("duringSteps", duringSteps_);
    }

private:
    void onUpdate() override {
        shield_->setActive(fader_->leaving() || (duringSteps_ && world().schedule().hasDelayedCalls()));
    }

    Ref<SceneObject> shield_;
    bool duringSteps_ = false;
    Singleton<FadeManager> fader_{*this};
};

}  // namespace doors
