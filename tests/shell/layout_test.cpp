/*
 * Loads the game's scenes and checks what should hold on each: button size and place, what a
 * button leads to, that a settled screen stops changing, and that the network badge gets in
 * nobody's way. Buttons are found by walking the world's components, so a new screen or button is
 * covered without being listed, except where a test names its scenes.
 */
#include "engine/reach.h"
#include "engine/widgets/button.h"
#include "framework/fade_manager.h"
#include "support/shell_fixture.h"

namespace doors {
namespace {

// Spans y 110 to 1810, which leaves a strip of 110 for a banner at the top and at the bottom of a
// 1920 high canvas.
constexpr Rect kBetweenBanners{0, 110, 1080, 1700};

/// Checks on every shipped screen. The rooms share their frame, so one stands for all.
class Layout : public ShellFixture {
protected:
    std::vector<std::string> screens() {
        std::vector<std::string> names = world().scenes().sceneNames();
        std::erase_if(names, [](const auto& name) { return name.ends_with("room1") && name != "no17room1"; });
        return names;
    }

    /// Open or put away, but without the room's own taps, which the explorer checks.
    std::vector<Button*> buttons() {
        std::vector<Button*> found;
        for (Component* component : world().components()) {
            auto* button = dynamic_cast<Button*>(component);
            if (button && button->alive() && !isInAView(button->object())) found.push_back(button);
        }
        return found;
    }

private:
    // Climbs the parents until a name starts with "View " or there is no parent left.
    static bool isInAView(const SceneObject& object) {
        return object.name().starts_with("View ") || (object.parent() && isInAView(*object.parent()));
    }
};

TEST_F(Layout, ButtonsAreLargeAndClearOfTheBanners) {
    for (const std::string& scene : screens()) {
        ASSERT_TRUE(load(scene));
        for (const Button* button : buttons()) {
            SCOPED_TRACE(scene + ": " + button->calls().back().label);
            const Rect box = button->object().boxOnCanvas();
            EXPECT_GE(std::min(box.w, box.h), kSmallestTap);
            EXPECT_GE(box.y, kBetweenBanners.y);
            EXPECT_LE(box.bottom(), kBetweenBanners.bottom());
        }
    }
}

TEST_F(Layout, EveryButtonWorksAndThoseThatLeaveHideTheBanners) {
    startAds();
    for (const char* scene :
         {"game", "no19title", "no17room1", "no18ending1", "no30ending2", "ending2", "allending"}) {
        load(scene);
        // Buttons are looked up again by index on each turn, because a reload replaces the
        // components and pointers kept from before would dangle. This relies on a scene listing
        // its buttons in the same order each time.
        const std::size_t count = buttons().size();
        for (std::size_t index = 0; index < count; ++index) {
            wait(2.1);
            // A copy, since running a call may change or remove the button that owns the list.
            const Calls calls = buttons()[index]->calls();
            SCOPED_TRACE(scene + (": " + calls.back().label));
            // Run directly rather than by tapping, so buttons that are put away are exercised too.
            for (const Call& call : calls) call.run();
            const bool leaves = component<FadeManager>("FadeManager").leaving();
            EXPECT_EQ(showing("TopBanner"), !leaves);
            EXPECT_EQ(showing("BottomBanner"), !leaves);
            // A button that stays on the scene causes no reload, so the next one runs in whatever
            // state this one left.
            if (!leaves) continue;
            wait(3.1);
            EXPECT_NE(world().sceneName(), scene);
            load(scene);
        }
    }
}

TEST_F(Layout, SettledScreensStandStill) {
    startAds();
    for (const std::string& scene : screens()) {
        // The splash goes on to another scene by itself, so it never settles.
        if (scene == "splash" || scene == "no18ending1") continue;
        load(scene);
        wait(7);
        const auto settled = world().pictureVersion();
        // Eight samples 0.4 seconds apart watch 3.2 seconds, enough to catch a slow blink that a
        // single look would miss.
        for (int sample = 0; sample < 8; ++sample) {
            wait(0.4);
            EXPECT_EQ(world().pictureVersion(), settled) << scene;
        }
    }
}

TEST_F(Layout, TheNetworkBadgeFollowsTheNetworkAndBlocksNothing) {
    for (const char* scene : {"game", "no16title", "no17room1", "no22ending2", "allending"}) {
        load(scene);
        const std::size_t controls = world().controls().size();
        for (const bool offline : {true, false}) {
            platform().reachable = !offline;
            step();
            EXPECT_EQ(showing("NetworkWindow"), offline) << scene;
            EXPECT_EQ(globalFlags().get(global_flag::kOffline), offline) << scene;
            // Compared with the badge both shown and hidden, so it may not add a control that
            // takes taps.
            EXPECT_EQ(world().controls().size(), controls) << scene;
        }
    }
}

}  // namespace
}  // namespace doors
