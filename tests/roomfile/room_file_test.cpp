/*
 * Loads room 17 from its room file, often with a piece of the text replaced, and checks either the
 * one error that results or the drawing that the room then gives. A test of a slip goes through
 * edit, load and takeErrors. A test of a picture goes through enter, taps or flags, and layersOf,
 * which reads the drawing commands and not the state of the objects.
 */
#include <gmock/gmock.h>

#include "posing/posing.h"
#include "support/edited_room.h"

namespace doors {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class RoomFiles : public EditedRoom {
protected:
    void enter(const std::string& view) {
        // ASSERT_TRUE leaves only this helper, so after a failed load the calling test still runs
        // on, with its failure recorded.
        ASSERT_TRUE(load("no17room1"));
        putWindowsAway(world(), 17);
        showView(world(), 17, view);
    }

    /// The layers of this drawing that are on screen.
    std::vector<std::string> layersOf(const std::string& file) {
        std::vector<std::string> layers;
        for (const DrawCommand& command : world().picture()) {
            const auto* picture = std::get_if<DrawPicture>(&command.shape);
            // Shapes that are not pictures give null here. The file is matched by its ending, so
            // "north.svg" is enough without its folder.
            if (!picture || !picture->sprite.file.ends_with(file)) continue;
            // Several drawings from one file are joined in drawing order, which is why ElementsAre
            // can check the four dials from first to last.
            layers.insert(layers.end(), picture->sprite.layers.begin(), picture->sprite.layers.end());
        }
        return layers;
    }
};

TEST_F(RoomFiles, ASlipIsOneErrorAtItsLine) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"pig-area: Idou20", "pig-area: Idou99", "no public method"},
        {"pig-area: Idou20", "pug-area: Idou20", "no element 'pug-area'"},
        {"casket-peek, casket-head]}", "casket-peek, casket-head], taps: {casket-head: Idou20}}",
         "does not show"},
        {"{pig-key: Item2get1}", "{door-area: Item2get1}", "outside the camera"},
        {"show: [pig-key]", "show: [pig-kay]", "no layer 'pig-kay'"},
        {"79: {like: 77}", "80: {like: 77}", "no stage 80"},
        {"79: {like: 77}", "79: {like: 79}", "like itself"},
        {"79: {like: 77}", "79: {like: 77, tap: {}}", "unknown key 'tap'"},
        {"name: trowel", "name: shovel", "no item 'shovel'"},
    };
    for (const auto& [from, to, message] : cases) {
        edit({{from, to}});
        const auto line = 1 + std::count(text.begin(), text.begin() + text.find(to), '\n');
        EXPECT_FALSE(load("no17room1")) << to;
        EXPECT_THAT(takeErrors(), ElementsAre(AllOf(StartsWith(kFile + (":" + std::to_string(line)) + ": "),
                                                    HasSubstr(message))));
    }
}

TEST_F(RoomFiles, ALockWithTooFewFacesIsRefused) {
    edit({{"faces: [hare, fish, bird, cat]", "faces: [hare, fish, bird]"}});
    EXPECT_FALSE(load("no17room1"));
    // The lock is named in the message, and no line number is asked for here.
    EXPECT_THAT(takeErrors(), ElementsAre(AllOf(StartsWith(kFile), HasSubstr("No17box4Answer"))));
}

TEST_F(RoomFiles, TheWideViewFollowsSwitchesAndDials) {
    enter("71");
    // One tap takes the first dial from hare to fish, the next face in its list, and the other
    // three stay on hare.
    tapOn("71:casket-dial-1");
    // The flag changes while the close view is up, so the door must be right on returning and not
    // just on loading.
    roomFlags(17).set(120);
    tapOn("71:back");
    EXPECT_THAT(layersOf("north.svg"), AllOf(Contains("door-open"), Not(Contains("door-shut"))));
    EXPECT_THAT(layersOf("faces.svg"), ElementsAre("fish", "hare", "hare", "hare"));
}

// Dials and taps are not saved; flags are. So a continued game shows an emptied casket by its flag alone:
// open from afar, or, were it drawn shut there, with the combination on its dials.
TEST_F(RoomFiles, ObjectsThatFollowTheFlagsAndSolvedDialsShowWhatAContinuedGameSaved) {
    // Removing this block leaves the casket drawn shut with its dials in sight, whatever flag 82
    // says.
    const Edits drawnShut{
        {"  CasketOpened:\n    layers: [north/casket-open, north/casket-solved]\n"
         "    instead: [north/casket-shut, north/casket-dials]\n    when: [82]\n",
         ""}};
    for (const bool headTaken : {false, true}) {
        edit(drawnShut);
        // The flag is set before the room loads, as it would be from a save, and is written both
        // ways so that each round states its own value.
        roomFlags(17).set(82, headTaken);
        enter("1");
        EXPECT_THAT(layersOf("faces.svg"), headTaken ? ElementsAre("hare", "bird", "cat", "fish")
                                                     : ElementsAre("hare", "hare", "hare", "hare"));
        // An empty edit brings the room's own text back, and with it the object that follows flag
        // 82.
        edit({});
        roomFlags(17).set(82, headTaken);
        enter("1");
        EXPECT_THAT(layersOf("north.svg"),
                    headTaken ? AllOf(Contains("casket-open"), Not(Contains("casket-shut")))
                              : AllOf(Contains("casket-shut"), Not(Contains("casket-open"))));
    }
}

TEST_F(RoomFiles, AnObjectThatFollowsTheFlagsCannotBeSwitchedOtherwise) {
    // Three refusals: a condition on an object that the puzzle rules already switch, a tap that
    // switches an object with a condition, and a condition on a flag number that rooms do not
    // have.
    const std::pair<Edits, const char*> cases[] = {
        {{{"Kesi5: {layers: [gate/lamp-dark]}", "Kesi5: {layers: [gate/lamp-dark], when: [120]}"}},
         "switched by the rules"},
        {{{"pig-key: Item2get1", "pig-key: [Item2get1, show SafeOpened]"}}, "no tap switches it"},
        {{{"when: [78]}", "when: [300]}"}}, "no room flag 300"},
    };
    for (const auto& [edits, message] : cases) {
        edit(edits);
        EXPECT_FALSE(load("no17room1")) << message;
        EXPECT_THAT(takeErrors(), ElementsAre(AllOf(StartsWith(kFile), HasSubstr(message))));
    }
}

TEST_F(RoomFiles, ASequencePlaysItsFramesAndTakesNoTapsMeanwhile) {
    enter("39");
    tapOn("39:valve-wheel");
    EXPECT_THAT(layersOf("pond.svg"), AllOf(Contains("whirl"), Not(Contains("shallows"))));
    wait(3);
    EXPECT_THAT(layersOf("pond.svg"), AllOf(Contains("shallows"), Not(Contains("whirl"))));

    const Vec2 menu = object("MenuButton").boxOnCanvas().centre();
    // The last frame is already showing, yet another control still lies over the menu button and
    // takes its taps. Two seconds later the button is the topmost control again.
    EXPECT_NE(&world().controlAt(menu)->object(), &object("MenuButton"));
    wait(2);
    EXPECT_EQ(&world().controlAt(menu)->object(), &object("MenuButton"));
}

}  // namespace
}  // namespace doors
