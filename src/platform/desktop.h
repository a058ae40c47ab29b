#pragma once

#include <SDL.h>

#include <filesystem>
#include <functional>

#include "engine/world.h"

namespace doors {

/// Takes over a window that start/video.h opened, lets `begin` set a new world up, and runs that until the
/// player leaves. The first frame is kept in `firstPicture`, if that is given.
void runOnDesktop(SDL_Window* window, const std::filesystem::path& firstPicture,
                  const std::function<void(World&)>& begin);

}  // namespace doors
