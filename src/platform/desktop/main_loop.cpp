#include "platform/desktop/main_loop.h"

#include <utility>

namespace doors {
namespace {

constexpr std::chrono::nanoseconds kFramePeriod{1'000'000'000 / 60};
/// After a stall, game time goes on from where it was instead of skipping what the player has not seen.
constexpr double kLongestFrameSeconds = 0.1;

}  // namespace

void MainLoop::run() {
    runFrame();
    // A sound device can be slow to open, so the first picture does not wait for it.
    audio_.open();
    for (handleEventsUntilNextFrame(); !quitting_; handleEventsUntilNextFrame()) runFrame();
}

void MainLoop::runFrame() {
    const Clock::time_point now = Clock::now();
    const std::chrono::duration<double> elapsed = now - std::exchange(lastFrame_, now);
    // Keep to the beat if this frame is on it; an early or a late one starts a new beat.
    const bool onBeat = now >= nextFrame_ && now < nextFrame_ + kFramePeriod;
    nextFrame_ = (onBeat ? nextFrame_ : now) + kFramePeriod;

    world_.update(std::min(elapsed.count(), kLongestFrameSeconds));
    const auto version = world_.pictureVersion();
    if (std::exchange(windowIsStale_, false)) {
        windowIsStale_ = !window_.refresh(world_.picture());
        shownVersion_ = version;
    } else if (version != std::exchange(shownVersion_, version)) {
        window_.show(world_.picture());
    }
    world_.endFrame();
    if (quitHeld_ && !world_.holdsQuit()) quitting_ = true;
}

void MainLoop::handleEventsUntilNextFrame() {
    hasInput_ = false;
    while (!quitting_ && (paused_ || !hasInput_)) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(nextFrame_ - Clock::now());
        SDL_Event event;
        if (paused_ ? SDL_WaitEvent(&event) : SDL_WaitEventTimeout(&event, std::max<int>(left.count(), 0))) {
            handle(event);
        } else if (!paused_ && Clock::now() >= nextFrame_) {
            return;
        }
    }
}

void MainLoop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            // Asked a second time, the game ends at once.
            quitting_ = quitHeld_ || !world_.requestQuit();
            quitHeld_ = !quitting_;
            break;
        case SDL_WINDOWEVENT:
            handleWindow(event.window);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            handleButton(event.button);
            break;
        case SDL_MOUSEMOTION:
            world_.drag(window_.toCanvas(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            world_.scroll(window_.toCanvas(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
            break;
        case SDL_KEYDOWN:
            if (const SDL_Keycode key = event.key.keysym.sym; key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
                if (!event.key.repeat) world_.pressBackKey();
            }
            break;
    }
}

void MainLoop::handleButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Vec2 point = window_.toCanvas(event.x, event.y);
    if (event.state == SDL_PRESSED) {
        world_.press(point);
    } else {
        world_.release(point);
    }
    hasInput_ = true;
}

void MainLoop::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            setPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            setPaused(false);
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            windowIsStale_ = true;
            break;
    }
}

void MainLoop::setPaused(bool paused) {
    if (paused == std::exchange(paused_, paused)) return;
    world_.setPaused(paused);
    audio_.setPaused(paused);
    lastFrame_ = Clock::now();
}

}  // namespace doors
