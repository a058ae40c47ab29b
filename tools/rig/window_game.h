#pragma once

#include <chrono>

#include "explore/player.h"
#include "rig/virtual_display.h"

namespace doors {

/// The real program in a window that fills a virtual display, played with real pointer events.
/// A headless twin plays alongside and says where the buttons are and what the window must show. Before
/// each click the window has to match it there; if it never does, std::runtime_error is thrown.
class WindowGame {
public:
    /// Each of the two keeps its saves under `folder`, so that a later WindowGame continues from them.
    WindowGame(const std::filesystem::path& program, const VirtualDisplay& display,
               const std::filesystem::path& folder);

    Player& player() { return player_; }
    World& twin() { return twin_.world; }
    Process& process() { return process_; }

    /// Waits until this part of the canvas has come to rest, and the window shows the same as the twin.
    void expectOnScreen(const Rect& area);
    /// Runs an xdotool command, such as windowunmap, on the game's window.
    void actOnWindow(const std::vector<std::string>& words) const;

private:
    using Clock = std::chrono::steady_clock;

    void click(const Rect& area);
    /// Brings the twin's image up to date, and returns the part of it that changed.
    Rect drawTwin();
    bool windowMatches(const Rect& pixels) const;

    const VirtualDisplay& display_;
    Process process_;
    HeadlessGame twin_;
    Player player_;
    Image twinImage_;
    DrawList twinFrame_;
    /// When the window was last clicked, by both clocks.
    Clock::time_point lastClick_ = Clock::now();
    double twinLastClick_ = 0;
};

}  // namespace doors
