/*
 * Follows a change of scene through its fade, frame by frame: the picture darkens, the scene
 * changes, and the picture clears again. The scenes draw nothing themselves, so the last box in
 * the picture is the overlay and its alpha is the darkness. Besides the normal course, the tests
 * cover an interval of zero and scenes that cannot be loaded.
 */
#include "framework/fade_manager.h"

#include <gmock/gmock.h>

#include "support/test_game.h"

namespace doors {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// Two empty scenes, so that the overlay is all that is drawn.
class Fades : public ::testing::Test {
protected:
    Fades() {
        assets.write("scenes.yaml",
                     "first: [FadeManager: {}]\nsecond: [FadeManager: {}]\nfaulty: [Nope: {}]");
        game.load("first");
    }

    // Looked up at each use, since the scene may have changed in between.
    FadeManager& fader() { return *FadeManager::Instance(game.world); }
    int darkness() {
        const DrawList& picture = game.world.picture();
        return picture.empty() ? 0 : std::get<DrawBox>(picture.back().shape).top.a;
    }

    LogCapture log;
    TempFolder assets;
    HeadlessGame game{{.assets = assets.path}};
};

TEST_F(Fades, TheSceneChangesBehindFullBlackAndEachHalfTakesTheInterval) {
    fader().LoadLevel("second", 2);
    game.wait(1);
    // One second into a half of two seconds, the alpha is about half of 255.
    EXPECT_NEAR(darkness(), 128, 3);
    EXPECT_TRUE(fader().leaving());

    // Starts at 60 for the second already waited. Two seconds are 120 frames, and the change comes
    // about one later. The limit of 200 ends the loop if the scene never changes.
    int frames = 60;
    for (; game.world.sceneName() == "first" && frames < 200; ++frames) game.step();
    EXPECT_NEAR(frames, 121, 1);
    EXPECT_EQ(darkness(), 255);
    EXPECT_FALSE(fader().leaving());

    game.wait(1);
    EXPECT_NEAR(darkness(), 128, 3);
    // The extra 0.05 s lets the second half finish, after which no overlay is drawn at all, not
    // even a clear one.
    game.wait(1.05);
    EXPECT_TRUE(game.world.picture().empty());
}

TEST_F(Fades, AnIntervalOfZeroChangesTheSceneInTheNextFrameWithNoOverlay) {
    fader().LoadLevel("second", 0);
    // LoadLevel itself leaves the scene alone, and the change waits for the next step.
    EXPECT_EQ(game.world.sceneName(), "first");
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_TRUE(game.world.picture().empty());
        game.step();
        EXPECT_EQ(game.world.sceneName(), "second");
    }
}

TEST_F(Fades, AFadeToAFaultyOrUnknownSceneRunsOutWhereItIs) {
    for (const auto& [scene, error] : {std::pair("faulty", "scenes.yaml:3"), std::pair("absent", "absent")}) {
        fader().LoadLevel(scene, 0.5f);
        // Two halves of 0.5 s and a little over. The fade brightens again over the old scene.
        game.wait(1.1);
        EXPECT_EQ(game.world.sceneName(), "first");
        EXPECT_TRUE(game.world.picture().empty());
        // Once this is false another fade can begin, as the second case does from the same scene.
        EXPECT_FALSE(fader().leaving());
        EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(HasSubstr(error)));
    }
}

}  // namespace
}  // namespace doors
