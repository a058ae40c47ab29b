#pragma once

#include <functional>

#include "engine/world.h"

namespace doors {

/// Opens the window, lets `begin` set a new world up, and runs that until the player leaves. `begin` runs
/// on a thread of its own while the window opens. Throws std::runtime_error if there is no display.
void runOnDesktop(const std::function<void(World&)>& begin);

}  // namespace doors
