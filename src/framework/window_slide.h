#pragma once

#include "engine/world.h"

namespace doors {

/// A window is a panel that shows at x = 0 and is put away by parking it far to one side.
namespace window {
inline constexpr float kShown = 0;
inline constexpr float kMenuParking = 3000;

inline constexpr float kSlide = 0.8f;
inline constexpr float kAtOnce = 0;
}  // namespace window

inline void slideWindow(SceneObject& panel, float x, float seconds) {
    panel.world().schedule().moveTo(panel, {x, 0}, seconds);
}

}  // namespace doors
