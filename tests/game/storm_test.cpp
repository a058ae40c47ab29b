#include <random>

#include "engine/reach.h"
#include "explore/player.h"
#include "framework/room_names.h"
#include "roomfile/room_file.h"
#include "support/test_game.h"

namespace doors {
namespace {

/// Random input, the same on every run. The fixture fails on any logged error, and the sanitized build
/// on anything worse.
class Storm : public TestGame {
protected:
    void rage(int actions) {
        for (int i = 0; i < actions; ++i) {
            const int kind = below(100);
            if (kind < 60) {
                tapAnyControl();
            } else if (kind < 80) {
                wait(below(4) == 0 ? below(40) / 10.0 : 0.1);
            } else if (kind < 98) {
                disturb();
            } else {
                platform().graphics.draw(world().picture(), screen_);
            }
            world().picture();
        }
    }

    int below(std::size_t limit) { return static_cast<int>(random_() % limit); }

private:
    Vec2 anywhere() { return {static_cast<float>(below(1200) - 60), static_cast<float>(below(2040) - 60)}; }

    void tapAnyControl() {
        auto reaches = measureReach(world());
        // The menu bar is mostly spared, or a storm would soon leave a room for good.
        const float top = below(10) == 0 ? 0 : kStageRect.y;
        std::erase_if(reaches,
                      [top](const Reach& reach) { return reach.free.empty() || reach.free.y < top; });
        tap(reaches.empty() ? anywhere() : reaches[below(reaches.size())].free.centre());
    }

    /// Presses and releases come unpaired, so that scenes change and pauses come under a held finger.
    void disturb() {
        const std::function<void()> disturbances[] = {
            [this] { world().press(anywhere()); },
            [this] { world().drag(anywhere()); },
            [this] { world().release(anywhere()); },
            [this] { world().scroll(anywhere(), below(41) - 20.0f); },
            [this] { world().setPaused(true), world().setPaused(false); },
            [this] { platform().android = true, world().pressBackKey(); },
            [this] { platform().reachable = !platform().reachable; },
        };
        disturbances[below(std::size(disturbances))]();
    }

    std::mt19937 random_{15};
    Image screen_{{135, 240}};
};

TEST_F(Storm, OverEveryScene) {
    restart({.screen = {135, 240}});
    // The game select starts the ad service, so that there are ads to tap from then on.
    ASSERT_TRUE(load("game"));
    for (const std::string& scene : world().scenes().sceneNames()) {
        ASSERT_TRUE(load(scene));
        rage(120);
    }
}

class StormInRoom : public Storm, public testing::WithParamInterface<int> {};

// Random taps alone would seldom get past a lock, so the storm breaks at points along the ways out.
TEST_P(StormInRoom, AlongTheWay) {
    const int room = GetParam();
    for (const auto& [ending, route] : exploreRoom(room).routes) {
        for (const std::size_t length : {route.size() / 3, route.size() * 2 / 3, route.size()}) {
            restart({.screen = {135, 240}});
            ASSERT_TRUE(load(roomName(room, "title")));
            Player player(game());
            player.startRoom(room);
            player.play(room, {route.begin(), route.begin() + length});
            rage(200);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, StormInRoom, testing::Range(kFirstRoom, kLastRoom + 1),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace doors
