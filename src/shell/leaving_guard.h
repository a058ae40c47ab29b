#pragma once

#include "framework/fade_manager.h"

namespace doors {

/// Keeps its `shield` active while the scene fades out, so that a player cannot leave by two ways at once.
class LeavingGuard : public Component {
public:
    LeavingGuard() { field("shield", shield_); }

private:
    void onUpdate() override { shield_->setActive(fader_->leaving()); }

    Ref<SceneObject> shield_;
    Singleton<FadeManager> fader_{*this};
};

}  // namespace doors
