/*
 * Checks how components that exist once per world behave when a second copy is loaded or the only
 * one is destroyed, and how the audio manager plays numbered sounds. Scenes are built from short
 * YAML texts, and results are read from the world's objects, the logged errors and the list of
 * one-shot sounds.
 */
#include <gmock/gmock.h>

#include "framework/audio_manager.h"
#include "framework/fade_manager.h"
#include "support/test_game.h"

namespace doors {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

using Singletons = TestGame;

TEST_F(Singletons, ALaterCopyGoesAndTheFirstKeepsItsState) {
    roomFlags(16).set(80);
    const FadeManager* fader = FadeManager::Instance(world());
    // Both objects carry a second copy beside a Shield. The whole Store object has to go, but
    // Fader loses just its FadeManager and keeps the rest.
    loadYaml("[{name: Store, no16FlagManager: {}, Shield: {}}, {name: Fader, FadeManager: {}, Shield: {}}]");
    step();

    EXPECT_TRUE(FlagStore::Instance(world(), "no16FlagManager")->get(80));
    EXPECT_FALSE(roomFlags(17).get(80));
    EXPECT_FALSE(world().findObject("Store"));
    EXPECT_EQ(FadeManager::Instance(world()), fader);
    EXPECT_FALSE(object("Fader").find<FadeManager>());
    EXPECT_TRUE(object("Fader").find<Control>());
}

TEST_F(Singletons, AMissingOneEndsTheOperationAndANewOneIsFound) {
    loadYaml("[{Se_go: {noSE: 4}}]");
    call("Se_go.Sego");
    AudioManager::Instance(world())->object().destroy();
    step();
    // With no manager this call plays nothing and logs one error. The sounds before and after it
    // make up the two counted at the end.
    call("Se_go.Sego");
    EXPECT_THAT(takeErrors(), ElementsAre("AudioManageris nothing"));

    loadYaml("[{use: singletons}, {Se_go: {noSE: 4}}]");
    call("Se_go.Sego");
    EXPECT_EQ(platform().audio.oneShots.size(), 2u);
}

using SoundEffects = TestGame;

TEST_F(SoundEffects, ButtonsPlayTheClipsOfTheirNumbersOverEachOther) {
    loadYaml("[{Se_go: {noSE: 7}, Se_go2: {noSE: 163}, Button: {calls: [Se_go.Sego, Se_go2.Sego2]}}]");
    tap({10, 10});
    const auto& played = platform().audio.oneShots;
    ASSERT_EQ(played.size(), 2u);
    EXPECT_THAT(played[0].file, StartsWith("audio/effects/007-"));
    EXPECT_THAT(played[1].file, StartsWith("audio/effects/163-"));
}

TEST_F(SoundEffects, EveryNumberHasAClipAndOthersAreErrors) {
    // Runs through 166 numbers, of which 0 to 163 have clips. guarded() lets the loop go on after
    // the errors at -1 and 164.
    for (int sound = -1; sound <= 164; ++sound)
        guarded([&] { AudioManager::Instance(world())->PlaySE(sound); });
    EXPECT_EQ(platform().audio.oneShots.size(), 164u);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("sound -1"), HasSubstr("sound 164")));
}

TEST_F(SoundEffects, TheSwitchSilencesThem) {
    // The first manager has to go, or the new one would give way to it as a later copy and its se:
    // false would never count.
    AudioManager::Instance(world())->object().destroy();
    loadYaml(R"(
        - AudioManager: {AudioSource_SE: self, clip: audio/effects, clipCount: 164, se: false}
          AudioSource: {})");
    AudioManager::Instance(world())->PlaySE(4);
    EXPECT_THAT(platform().audio.oneShots, IsEmpty());
}

}  // namespace
}  // namespace doors
