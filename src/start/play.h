#pragma once

#include <SDL.h>

namespace doors {

/// What the game library offers the program: it plays in `window`, which it takes over, until the player
/// leaves, and keeps its first picture in `firstPicture` for the next start. Returns the exit status.
using Play = int(SDL_Window* window, const char* firstPicture);
inline constexpr const char* kPlayName = "doorsPlay";

}  // namespace doors
