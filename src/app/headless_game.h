#pragma once

#include "app/game.h"
#include "platform/headless.h"

namespace doors {

/// The whole game on the headless platform, for tests and tools. It begins with no scene: loading
/// kFirstScene brings the singletons.
class HeadlessGame {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    explicit HeadlessGame(HeadlessOptions options = {});

    /// Loads a scene at once and runs one frame. A faulty scene logs one error and returns false.
    bool load(const std::string& scene);
    /// Runs one frame, drawing nothing.
    void step();
    /// Runs the whole frames that it takes for this long to pass.
    void wait(double seconds);
    /// Presses and releases, then runs one frame.
    void tap(Vec2 point);

    HeadlessPlatform platform;
    World world;
};

}  // namespace doors
