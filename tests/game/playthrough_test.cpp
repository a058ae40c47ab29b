/*
 * Plays the rooms from title to ending with real taps, along routes that exploreRoom() finds. One
 * test takes each room by itself and reports the explorer's findings as failures; the other plays
 * all rooms in one game, from the first start to the ending for all rooms. Progress is measured by
 * the clear marks in the saved global flags.
 */
#include <gmock/gmock.h>

#include "explore/player.h"
#include "framework/room_names.h"
#include "support/test_game.h"

namespace doors {
namespace {

class Playthrough : public TestGame {
protected:
    // Loads first, so it counts marks that were saved, and it replaces whatever the global flags
    // held in memory. Each set mark adds 1.
    int savedMarks() {
        globalFlags().load();
        int marks = 0;
        for (int mark = global_flag::kFirstClearMark; mark <= global_flag::kLastClearMark; ++mark) {
            marks += globalFlags().get(mark);
        }
        return marks;
    }
};

class EachRoom : public Playthrough, public testing::WithParamInterface<int> {};

TEST_P(EachRoom, HasNoFaultAndItsRoutesPlayByRealTaps) {
    const int room = GetParam();
    const Exploration result = exploreRoom(room);
    for (const auto& [key, message, route] : result.findings) {
        ADD_FAILURE() << key << ": " << message << "\n" << describe(route);
    }

    Player player(game());
    for (const auto& [ending, route] : result.routes) {
        // Marks pile up from route to route, so each ending is measured by the difference: one new
        // mark, or none for no18ending1.
        const int marksBefore = savedMarks();
        ASSERT_TRUE(load(roomName(room, "title")));
        player.startRoom(room);
        player.play(room, route);
        player.waitForScene(ending);
        EXPECT_EQ(savedMarks() - marksBefore, ending == "no18ending1" ? 0 : 1) << ending;
        wait(5);
    }
}

INSTANTIATE_TEST_SUITE_P(, EachRoom, testing::Range(kFirstRoom, kLastRoom + 1),
                         testing::PrintToStringParamName());

TEST_F(Playthrough, FromTheFirstStartToTheAllRoomsEnding) {
    ASSERT_TRUE(load(kFirstScene));
    Player player(game());
    player.tapCall("gdprSystem.Selectbutton");
    for (int room = kFirstRoom; room <= kLastRoom; ++room) {
        for (const auto& [ending, route] : exploreRoom(room).routes) {
            player.waitForScene("game");
            // Checked before every route, the last included, so END must stay hidden while even
            // one ending is missing.
            EXPECT_FALSE(object("END").active());
            player.tapCall(roomClass("GameSelect.GameNo", room));
            player.startRoom(room);
            player.play(room, route);
            player.waitForScene(ending);
            player.tapCall(roomClass("MoveEndNo", room) + ".OnGameSelect");
        }
    }

    restart();
    EXPECT_EQ(savedMarks(), 26);
    // Clears the marks in memory without saving, so END can appear only if the game loads them
    // from the store itself.
    globalFlags().ResetFlags();
    ASSERT_TRUE(load(kFirstScene));
    Player returning(game());
    returning.waitForScene("game");
    EXPECT_TRUE(object("END").active());
    returning.tapCall("GameSelect.AllEND");
    returning.waitForScene("allending");
}

}  // namespace
}  // namespace doors
