/*
 * Runs the real program in a window on a virtual display, saves a room with an item in it, and
 * looks for that item after a restart. The twin tells where an object should be, and
 * expectOnScreen() checks that place in the window.
 */
#include <gtest/gtest.h>

#include "rig/window_game.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace doors {
namespace {

TEST(RealWindow, AnItemThatWasSavedIsThereAfterARestart) {
    const LogCapture log;
    const TempFolder folder;
    const VirtualDisplay display({540, 960}, folder.path);
    {
        WindowGame game(DOORS_PROGRAM, display, folder.path);
        Player& player = game.player();
        player.tapCall("gdprSystem.Selectbutton");
        player.tapCall("GameSelect.GameNo17");
        player.startRoom(17);
        for (const char* call :
             {"MovesNo17.STAGE004", "MovesNo17.Idou02no17", "MovesNo17.Item10get1no17",
              "ItemWakuNo17.ITEM_CLOSE", "MovesWindowNo17.MenuOpen", "MovesWindowNo17.Save"}) {
            player.tapCall(call);
        }
        game.expectOnScreen(game.twin().findObject("SavedNotice")->boxOnCanvas());
        EXPECT_EQ(game.process().stop(), 0);
    }

    // The same folder carries the save over to the new process. The consent button tapped at the
    // first start is not expected again.
    WindowGame game(DOORS_PROGRAM, display, folder.path);
    game.player().tapCall("GameSelect.GameNo17");
    game.player().tapCall("MovesTitleNo17.LoadScene");
    game.player().tapCall("ItemWakuNo17.ITEM10waku");
    const SceneObject* icon = game.twin().findObject("Item10");
    ASSERT_NE(icon, nullptr);
    game.expectOnScreen(icon->boxOnCanvas());
    EXPECT_EQ(game.process().stop(), 0);
}

}  // namespace
}  // namespace doors
