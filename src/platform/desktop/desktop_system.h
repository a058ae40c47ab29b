/*
 * Declares the engine's view of the desktop, with sizes and density read from the window at each
 * call, so that they follow a resize.
 */
#pragma once

#include <chrono>

#include "platform/desktop/window.h"

namespace doors {

/// The screen is the canvas as the window shows it, and all of that is safe.
class DesktopSystem final : public System {
public:
    DesktopSystem(const Window& window, Language language) : window_(window), language_(language) {}

    Language language() const override { return language_; }
    bool isAndroid() const override { return false; }
    bool networkReachable() override;
    double realTime() const override;
    Vec2 screenSize() const override;
    Rect safeArea() const override { return {0, 0, screenSize().x, screenSize().y}; }
    float deviceScale() const override { return window_.density(); }
    std::filesystem::path cacheFolder() const override;
    void openLink(const std::string& address) override;
    void openFile(const std::filesystem::path& file) override;
    void copyText(const std::string& text) override;
    void quit() override;

private:
    // Not owned: the window has to outlive this object.
    const Window& window_;
    Language language_;
    // Zero point of realTime(), on a clock that changes to the system time do not move.
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    bool reachable_ = false;
    // In realTime() seconds; zero makes the first call check.
    double nextNetworkCheck_ = 0;
};

}  // namespace doors
