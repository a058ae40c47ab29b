/*
 * Runs each scene change as a routine of two halves, before and after the load, which share one
 * step function and pass the overlay its opacity through fadeAlpha_.
 */
#include "framework/fade_manager.h"

#include <cmath>
#include <utility>

namespace doors {

void FadeManager::LoadLevel(const std::string& scene, float interval) {
    ++pendingLoads_;
    world().change(isFading_, true);
    startRoutine(
        [this, transition = Transition{scene, interval}]() mutable { return TransScene(transition); });
}

bool FadeManager::TransScene(Transition& transition) {
    auto& [scene, interval, elapsed, started, loaded] = transition;
    // Never in the first step, which runs inside the caller: that goes on using its scene.
    const bool halfIsOver = std::exchange(started, true) && (elapsed > interval || interval <= 0);
    if (halfIsOver && loaded) {
        world().change(isFading_, false);
        return false;
    }
    if (halfIsOver) {
        world().loadScene(scene);
        // Counted down even if the load failed, so that leaving() does not stay true.
        --pendingLoads_;
        loaded = true;
        elapsed = 0;
    }

    float alpha = 0;
    // With an interval of 1 and frames of 0.25 seconds this gives 0, 0.25, 0.5, 0.75 and 1, then 1
    // again in the step that loads, and so back down to 0.
    if (interval > 0) alpha = loaded ? 1 - elapsed / interval : elapsed / interval;
    world().change(fadeAlpha_, alpha);
    elapsed += world().schedule().frameTime();
    return true;
}

void FadeManager::onOverlay(Painter& painter) {
    // fadeAlpha_ stays within 0 to 1, because elapsed is at most interval when it is computed, so
    // the cast fits; 0.5 gives 128.
    const Color black{0, 0, 0, static_cast<std::uint8_t>(std::lround(fadeAlpha_ * 255))};
    if (isFading_ && black.a > 0) painter.draw(DrawBox{black, black});
}

}  // namespace doors
