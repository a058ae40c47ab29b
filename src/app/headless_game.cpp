/*
 * Runs the game by fixed steps of a sixtieth of a second instead of a real clock. load, wait and
 * tap all advance it through step, which moves the platform on first and then the world by the
 * same amount.
 */
#include "app/headless_game.h"

namespace doors {

// The world is built from the platform's services, so `platform` must stay declared before `world`
// in the class.
HeadlessGame::HeadlessGame(HeadlessOptions options)
    : platform(std::move(options)), world(platform.services()) {
    installGame(world);
}

bool HeadlessGame::load(const std::string& scene) {
    if (!world.loadScene(scene)) return false;
    step();
    return true;
}

void HeadlessGame::step() {
    platform.advance(kFrameSeconds);
    world.frame(kFrameSeconds);
}

void HeadlessGame::wait(double seconds) {
    // Keeps a rounding error from adding a frame.
    constexpr double kSlack = 1e-6;
    // A part of a frame counts as a whole one: 0.04 seconds takes three frames, and so does 0.05.
    // Zero takes none.
    for (int frame = 0; frame * kFrameSeconds < seconds - kSlack; ++frame) step();
}

void HeadlessGame::tap(Vec2 point) {
    world.press(point);
    world.release(point);
    step();
}

}  // namespace doors
