#include "start/video.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace doors {
namespace {

constexpr int kSmallestWidth = 180;
constexpr int kSmallestHeight = 320;
/// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.92f;

}  // namespace

Video::Video() {
    // Left to itself, SDL would fall back on a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The first finger on a touch screen arrives as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) failToOpenWindow();
    // X11 takes pixels from shared memory, which spares the time and memory that OpenGL needs.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Nothing is typed, so an input method must not swallow the back key.
    SDL_StopTextInput();
}

SDL_Window* openGameWindow() {
    SDL_Rect display{};
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) failToOpenWindow();
    const float scale = kShareOfDisplay * std::min(display.w / kCanvas.w, display.h / kCanvas.h);
    // In whole steps of 9 x 16, so that the canvas fills the window exactly.
    const int steps = static_cast<int>(kCanvas.h * scale / 16);
    SDL_Window* window =
        SDL_CreateWindow("Fifteen Doors", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 9 * steps,
                         16 * steps, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) failToOpenWindow();
    SDL_SetWindowMinimumSize(window, kSmallestWidth, kSmallestHeight);
    SDL_SetWindowMaximumSize(window, kLargestWindowSide, kLargestWindowSide);
    if (!SDL_GetWindowSurface(window)) {
        SDL_DestroyWindow(window);
        failToOpenWindow();
    }
    return window;
}

void failToOpenWindow() {
    throw std::runtime_error(std::string("cannot open a window; is there a display? (") + SDL_GetError() +
                             ")");
}

}  // namespace doors
