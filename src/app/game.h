#pragma once

#include "engine/world.h"

namespace doors {

/// The scene that the app starts on. It holds every singleton.
inline constexpr const char* kFirstScene = "splash";

/// Teaches a world all of the game's component classes and scene generators.
void installGame(World& world);

}  // namespace doors
