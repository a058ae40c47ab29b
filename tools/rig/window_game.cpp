/*
 * Plays the game in a real window and checks it against a headless twin. A click first goes
 * through expectOnScreen(), which runs the twin until the area is still, gives the window as much
 * real time, and then polls its pixels until they match the twin's image. Only then is the pointer
 * event sent, and the moment noted by both clocks, from which the next wait is reckoned.
 */
#include "rig/window_game.h"

#include <thread>

#include "platform/viewport.h"

namespace doors {
namespace {

using namespace std::chrono_literals;

constexpr double kRestSeconds = 0.2;
constexpr auto kPatience = 60s;

}  // namespace

WindowGame::WindowGame(const std::filesystem::path& program, const VirtualDisplay& display,
                       const std::filesystem::path& folder)
    : display_(display),
      process_(display.on({"LANGUAGE=en", "XDG_DATA_HOME=" + (folder / "data").string(),
                           "XDG_CACHE_HOME=" + (folder / "cache").string(), program})),
      twin_({.data = folder / "twin", .screen = display.size()}),
      player_(twin_, [this](const Rect& area) { click(area); }),
      twinImage_(display.size()) {
    twin_.load(kFirstScene);
    const auto [width, height] = display.size();
    actOnWindow({"windowmove", "0", "0", "windowsize", std::to_string(width), std::to_string(height)});
}

void WindowGame::actOnWindow(const std::vector<std::string>& words) const {
    // With --sync the search waits for a visible window, so the constructor can call this right
    // after starting the program.
    std::vector<std::string> command{"search", "--sync", "--onlyvisible", "--name", "Fifteen Doors"};
    command.insert(command.end(), words.begin(), words.end());
    display_.act(command);
}

Rect WindowGame::drawTwin() {
    const Rect changed = twin_.platform.graphics.redraw(twinFrame_, twin_.world.picture(), twinImage_);
    twinFrame_ = twin_.world.picture();
    return changed;
}

bool WindowGame::windowMatches(const Rect& pixels) const {
    constexpr int kTolerance = 3;
    const int top = static_cast<int>(pixels.y);
    const Image window = display_.rows(top, static_cast<int>(pixels.h));
    for (int y = 0; y < pixels.h; ++y) {
        for (int x = static_cast<int>(pixels.x); x < pixels.right(); ++x) {
            const Color a = window.at(x, y);
            // The window image begins at row `top`, but the twin's at the top of the screen. A
            // channel may be off by 3, not by 4.
            const Color b = twinImage_.at(x, top + y);
            if (std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > kTolerance)
                return false;
        }
    }
    return true;
}

void WindowGame::expectOnScreen(const Rect& area) {
    const Rect pixels = Viewport(display_.size()).toPixels(area);
    // Takes in what changed before this call, so that the loop sees just the changes of each
    // 0.2-second wait.
    drawTwin();
    do {
        twin_.wait(kRestSeconds);
    } while (drawTwin().overlaps(pixels));

    // Not all waiting can be seen, so the window gets at least as long as the twin has had.
    std::this_thread::sleep_until(lastClick_ + (twin_.platform.realTime() - twinLastClick_) * 1s);
    for (const auto deadline = Clock::now() + kPatience; !windowMatches(pixels);) {
        if (Clock::now() > deadline)
            throw std::runtime_error("the window differs in " + twin_.world.sceneName());
        std::this_thread::sleep_for(20ms);
    }
}

void WindowGame::click(const Rect& area) {
    expectOnScreen(area);
    const Vec2 point = Viewport(display_.size()).toPixels(area.centre());
    display_.act({"mousemove", std::to_string(std::lround(point.x)), std::to_string(std::lround(point.y)),
                  "click", "1"});
    // If the twin then needs 1.4 seconds until the next area is still, the window is not compared
    // until 1.4 seconds after this moment.
    lastClick_ = Clock::now();
    twinLastClick_ = twin_.platform.realTime();
}

}  // namespace doors
