#pragma once

#include <chrono>
#include <future>

#include "platform/desktop/window.h"

namespace doors {

/// The screen is the canvas as the window shows it, and all of that is safe.
class DesktopSystem final : public System {
public:
    /// The window may still be opening on another thread: what needs it waits for it.
    DesktopSystem(std::shared_future<const Window*> window, Language language)
        : window_(std::move(window)), language_(language) {}

    Language language() const override { return language_; }
    bool isAndroid() const override { return false; }
    bool networkReachable() override;
    double realTime() const override;
    Vec2 screenSize() const override;
    Rect safeArea() const override { return {0, 0, screenSize().x, screenSize().y}; }
    float deviceScale() const override { return window().density(); }
    std::filesystem::path cacheFolder() const override;
    void openLink(const std::string& address) override;
    void openFile(const std::filesystem::path& file) override;
    void copyText(const std::string& text) override;
    void quit() override;

private:
    const Window& window() const { return *window_.get(); }

    std::shared_future<const Window*> window_;
    Language language_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    bool reachable_ = false;
    double nextNetworkCheck_ = 0;
};

}  // namespace doors
