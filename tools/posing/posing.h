#pragma once

// Puts a loaded room scene into a pose directly, as no player could.

#include <string>

#include "engine/world.h"

namespace doors {

/// Closes the windows of a first visit, and lets them slide away.
void putWindowsAway(World& world, int room);

/// Shows a stage ("12") with no close-up over it, or a close-up ("3_2").
void showView(World& world, int room, const std::string& view);

}  // namespace doors
