#include "platform/desktop/window.h"

#include <utility>

#include "engine/log.h"
#include "platform/viewport.h"
#include "start/first_picture.h"
#include "start/video.h"

namespace doors {
namespace {

SDL_Rect toSdl(const Rect& pixels) {
    return {static_cast<int>(pixels.x), static_cast<int>(pixels.y), static_cast<int>(pixels.w),
            static_cast<int>(pixels.h)};
}

}  // namespace

Window::Window(Compositor& compositor, SDL_Window* window, std::filesystem::path firstPicture)
    : window_(window), compositor_(compositor), firstPicture_(std::move(firstPicture)) {}

void Window::show(const DrawList& frame) {
    const Rect damage = compositor_.redraw(shown_, frame, image_);
    shown_ = frame;
    if (!damage.empty()) present(toSdl(damage));
}

bool Window::refresh(const DrawList& frame) {
    // A window too large to hold its pixels in memory is brought back within bounds, and drawn then. SDL
    // cannot be trusted with one: it may hand out a surface whose size has overflowed.
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(window_.get(), &width, &height);
    const bool tooLarge = std::max(width, height) > kLargestWindowSide;
    SDL_Surface* screen = tooLarge ? nullptr : SDL_GetWindowSurface(window_.get());
    if (!screen) {
        if (!std::exchange(toldTooLarge_, true)) {
            logError("cannot draw the window at " + std::to_string(width) + " x " + std::to_string(height) +
                     (tooLarge ? "" : std::string(": ") + SDL_GetError()));
        }
        SDL_SetWindowSize(window_.get(), std::min(width, kLargestWindowSide),
                          std::min(height, kLargestWindowSide));
        return false;
    }
    toldTooLarge_ = false;
    // The window's pixels may have moved even if their number did not.
    if (const PixelSize size{screen->w, screen->h}; size != image_.size || drawnInPlace_) {
        const SDL_Rect canvas = toSdl(Viewport(size).toPixels(kCanvas));
        compositor_.setScreenSize({canvas.w, canvas.h});
        // Where the window keeps its pixels as an image does, frames are drawn straight into them.
        drawnInPlace_ = screen->format->format == SDL_PIXELFORMAT_XRGB8888 &&
                        screen->pitch == screen->w * static_cast<int>(sizeof(std::uint32_t));
        image_ = drawnInPlace_ ? Image(size, static_cast<std::uint32_t*>(screen->pixels)) : Image(size);
        compositor_.draw(frame, image_);
    } else {
        compositor_.redraw(shown_, frame, image_);
    }
    shown_ = frame;
    present({0, 0, screen->w, screen->h});
    if (!firstPicture_.empty()) {
        keepFirstPicture(firstPicture_, image_.pixels.data(), image_.size.width, image_.size.height);
        firstPicture_.clear();
    }
    return true;
}

void Window::present(const SDL_Rect& area) {
    if (drawnInPlace_) {
        SDL_UpdateWindowSurfaceRects(window_.get(), &area, 1);
        return;
    }
    const auto [width, height] = image_.size;
    const Owned<SDL_Surface, SDL_FreeSurface> source(SDL_CreateRGBSurfaceWithFormatFrom(
        image_.pixels.data(), width, height, 32, width * sizeof(std::uint32_t), SDL_PIXELFORMAT_XRGB8888));
    // The blit cuts this to the window, which may have shrunk since the last event.
    SDL_Rect copied = area;
    if (SDL_BlitSurface(source.get(), &area, SDL_GetWindowSurface(window_.get()), &copied) == 0) {
        SDL_UpdateWindowSurfaceRects(window_.get(), &copied, 1);
    }
}

void Window::keepAnswering() {
    SDL_PumpEvents();
    if (image_.size.width > 0) present({0, 0, image_.size.width, image_.size.height});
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
