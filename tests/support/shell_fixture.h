#pragma once

#include <gmock/gmock.h>

#include "engine/widgets/text.h"
#include "support/test_game.h"

namespace doors {

/// For tests that work the shipped screens as a player would.
class ShellFixture : public TestGame {
protected:
    /// Whether a finger can reach a button that makes this call.
    bool canPress(const std::string& call);
    /// Taps that button, and throws if it cannot be reached.
    void press(const std::string& call);
    /// Loads a room with its story and how-to-play windows put away.
    void enterRoom(int room);

    /// Starts the mobile-ads service, as passing consent does.
    void startAds();
    /// Starts the app again on the shipped assets, but with these settings.
    void restartWithSettings(const std::string& yaml);

    bool showing(const std::string& name) { return object(name).activeInScene(); }
    float xOf(const std::string& name) { return object(name).position().x; }
    const std::string& textOf(const std::string& name) { return object(name).find<Text>()->text(); }

private:
    std::optional<Vec2> findButton(const std::string& call);

    TempFolder assets_;
};

}  // namespace doors
