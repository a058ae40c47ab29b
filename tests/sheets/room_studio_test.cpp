#include "sheets/room_studio.h"

#include <gmock/gmock.h>

#include "support/test_game.h"

namespace doors {
namespace {

using testing::Contains;
using testing::Not;
using testing::StartsWith;

using Studio = TestGame;

/// The drawing layers that a tile paints, in order.
std::vector<std::string> layersOf(const Tile& tile) {
    std::vector<std::string> layers;
    for (const DrawCommand& command : tile.frame) {
        const auto* picture = std::get_if<DrawPicture>(&command.shape);
        if (!picture || !command.box.overlaps(tile.area)) continue;
        for (const std::string& layer : picture->sprite.layers)
            layers.push_back(picture->sprite.file + "#" + layer);
    }
    return layers;
}

// Room 17's glazed door, on the north wall of stage 1, opens once its lock is solved, and a continued game
// shows it open.
TEST_F(Studio, DrawsEachLookOfAViewOnceAndNamesTheFlagsOfTheLaterOnes) {
    RoomStudio studio(game(), 17, {});
    const Tiles tiles = studio.looks(studio.file().view(Data("1")));
    ASSERT_GE(tiles.size(), 2u);

    const auto paints = [](const std::string& layer) { return Contains(testing::EndsWith("#" + layer)); };
    EXPECT_EQ(tiles.front().label, "1");
    EXPECT_THAT(layersOf(tiles.front()), paints("door-shut"));
    const auto open = std::ranges::find_if(tiles, [](const Tile& tile) {
        return std::ranges::any_of(layersOf(tile),
                                   [](const std::string& layer) { return layer.ends_with("#door-open"); });
    });
    ASSERT_NE(open, tiles.end());
    EXPECT_THAT(open->label, testing::MatchesRegex("1 · [-+][0-9]+( [-+][0-9]+)*( …)?"));
    EXPECT_THAT(layersOf(*open), Not(paints("door-shut")));

    std::set<std::vector<std::string>> looks;
    std::set<std::string> labels;
    for (const Tile& tile : tiles) {
        EXPECT_TRUE(looks.insert(layersOf(tile)).second) << tile.label << " looks like an earlier tile";
        EXPECT_TRUE(labels.insert(tile.label).second) << tile.label;
    }
    // The view as first seen is the first look.
    EXPECT_EQ(layersOf(studio.view(studio.file().view(Data("1"))).front()), layersOf(tiles.front()));
}

}  // namespace
}  // namespace doors
