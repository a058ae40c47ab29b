#pragma once

#include <chrono>

#include "engine/world.h"
#include "platform/desktop/mixer_audio.h"
#include "platform/desktop/window.h"

namespace doors {

/// Runs a world at 60 frames a second and feeds it the window's events. It sleeps between frames, draws
/// only those that differ, and runs none while the window is minimised.
class MainLoop {
public:
    MainLoop(World& world, Window& window, MixerAudio& audio)
        : world_(world), window_(window), audio_(audio) {}

    /// Returns when the player leaves.
    void run();

private:
    using Clock = std::chrono::steady_clock;

    void runFrame();
    void handleEventsUntilNextFrame();
    void handle(const SDL_Event& event);
    void handleButton(const SDL_MouseButtonEvent& event);
    void handleWindow(const SDL_WindowEvent& event);
    void setPaused(bool paused);

    World& world_;
    Window& window_;
    MixerAudio& audio_;
    Clock::time_point lastFrame_ = Clock::now();
    Clock::time_point nextFrame_ = lastFrame_;
    std::uint64_t shownVersion_ = 0;
    /// Input is answered at once, and each tap gets a frame of its own.
    bool hasInput_ = false;
    bool windowIsStale_ = true;
    bool paused_ = false;
    bool quitting_ = false;
    /// The player has asked to leave, and the game goes on until what holds it is done.
    bool quitHeld_ = false;
};

}  // namespace doors
