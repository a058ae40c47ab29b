#pragma once

#include <vector>

#include "engine/world.h"

namespace doors {

/// The least width and height of anything that a finger has to hit.
inline constexpr float kSmallestTap = 130;

/// How much of a control the controls above it leave free.
struct Reach {
    Control* control;
    Rect box;
    /// Of the uncovered rectangles within `box`, the one whose shorter side is longest. Empty if covered.
    Rect free;
};

/// Every control on screen, bottom first.
std::vector<Reach> measureReach(const World& world);

}  // namespace doors
