#pragma once

#include <SDL.h>

namespace doors {

/// No side of the window grows beyond this, so that its pixels take at most 1 GiB.
inline constexpr int kLargestWindowSide = 16384;

/// SDL's video, started as the game wants it, for as long as this lives.
class Video {
public:
    /// Throws std::runtime_error if there is no display.
    Video();
    Video(const Video&) = delete;
    ~Video() { SDL_Quit(); }
};

/// Opens a window as large as fits the display, in whole steps of the canvas's 9 x 16, with its surface
/// made. Throws std::runtime_error if it cannot.
SDL_Window* openGameWindow();

[[noreturn]] void failToOpenWindow();

}  // namespace doors
