#pragma once

#include "engine/draw_list.h"

namespace doors {

/// How far snapping to whole pixels can carry a shape beyond its extent.
inline constexpr float kRoundingPixels = 2;

/// The part of the canvas that a command can touch.
Rect extentOf(const DrawCommand& command);

/// A box outside which two frames look the same. Empty if they are equal.
Rect damageBetween(const DrawList& before, const DrawList& after);

}  // namespace doors
