#include "platform/desktop/window.h"

#include <stdexcept>

#include "platform/desktop/sdl_lock.h"
#include "platform/viewport.h"

namespace doors {
namespace {

constexpr PixelSize kSmallestWindow{180, 320};
/// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.92f;

[[noreturn]] void failToOpen() {
    throw std::runtime_error(std::string("cannot open a window; is there a display? (") + SDL_GetError() +
                             ")");
}

SDL_Window* openFittingDisplay(const std::function<void(PixelSize)>& sized) {
    SDL_Rect display{};
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) failToOpen();
    const float scale = kShareOfDisplay * Viewport({display.w, display.h}).scale();
    // In whole steps of 9 x 16, so that the canvas fills the window exactly.
    const int steps = static_cast<int>(kCanvas.h * scale / 16);
    // Unless the desktop gives the window another size, or a scale of its own.
    if (sized) sized({9 * steps, 16 * steps});
    SDL_Window* window =
        SDL_CreateWindow("Fifteen Doors", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 9 * steps,
                         16 * steps, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) failToOpen();
    SDL_SetWindowMinimumSize(window, kSmallestWindow.width, kSmallestWindow.height);
    // Made now, while the first scene is still being set up.
    SDL_GetWindowSurface(window);
    return window;
}

SDL_Rect toSdl(const Rect& pixels) {
    return {static_cast<int>(pixels.x), static_cast<int>(pixels.y), static_cast<int>(pixels.w),
            static_cast<int>(pixels.h)};
}

}  // namespace

Window::Video::Video() {
    const std::lock_guard starting(sdlStartLock());
    // Left to itself, SDL would fall back on a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The first finger on a touch screen arrives as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) failToOpen();
    // X11 takes pixels from shared memory, which spares the time and memory that OpenGL needs.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Nothing is typed, so an input method must not swallow the back key.
    SDL_StopTextInput();
}

Window::Window(Compositor& compositor, const std::function<void(PixelSize)>& sized)
    : window_(openFittingDisplay(sized)), compositor_(compositor) {}

void Window::show(const DrawList& frame) {
    const Rect damage = compositor_.redraw(shown_, frame, image_);
    shown_ = frame;
    if (!damage.empty()) present(toSdl(damage));
}

void Window::refresh() {
    const SDL_Surface* screen = SDL_GetWindowSurface(window_.get());
    if (!screen) failToOpen();
    if (const PixelSize size{screen->w, screen->h}; size != image_.size) {
        const SDL_Rect canvas = toSdl(Viewport(size).toPixels(kCanvas));
        compositor_.setScreenSize({canvas.w, canvas.h});
        image_ = Image(size);
        compositor_.draw(shown_, image_);
    }
    present({0, 0, screen->w, screen->h});
}

void Window::present(const SDL_Rect& area) {
    const auto [width, height] = image_.size;
    const Owned<SDL_Surface, SDL_FreeSurface> source(SDL_CreateRGBSurfaceWithFormatFrom(
        image_.pixels.data(), width, height, 32, width * sizeof(std::uint32_t), SDL_PIXELFORMAT_XRGB8888));
    // The blit cuts this to the window, which may have shrunk since the last event.
    SDL_Rect copied = area;
    if (SDL_BlitSurface(source.get(), &area, SDL_GetWindowSurface(window_.get()), &copied) == 0) {
        SDL_UpdateWindowSurfaceRects(window_.get(), &copied, 1);
    }
}

Vec2 Window::toCanvas(int x, int y) const {
    return Viewport(image_.size).toCanvas(Vec2{x + 0.5f, y + 0.5f} * density());
}

float Window::density() const {
    int width = 1;
    SDL_GetWindowSize(window_.get(), &width, nullptr);
    return static_cast<float>(image_.size.width) / width;
}

}  // namespace doors
