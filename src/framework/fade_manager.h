#pragma once

#include "framework/singleton.h"

namespace doors {

/// Changes scenes behind a black overlay.
class FadeManager : public SingletonComponent<FadeManager> {
public:
    static constexpr const char* kClassName = "FadeManager";

    /// Fades to black over `interval` seconds, loads the scene and fades back. Returns at once, and cannot
    /// be cancelled. If the scene does not load, the fade runs out over the current one.
    void LoadLevel(const std::string& scene, float interval);

    /// Whether a fade has begun and not yet loaded its scene.
    bool leaving() const { return pendingLoads_ > 0; }

private:
    struct Transition {
        std::string scene;
        float interval;
        float elapsed = 0;
        bool started = false;
        bool loaded = false;
    };

    /// One frame of a transition; false when it is over.
    bool TransScene(Transition& transition);
    void discardCopy() override { destroy(); }
    void onOverlay(Painter& painter) override;

    float fadeAlpha_ = 0;
    bool isFading_ = false;
    int pendingLoads_ = 0;
};

}  // namespace doors
