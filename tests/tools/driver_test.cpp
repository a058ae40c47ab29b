/*
 * Feeds command lines to a Driver and compares its JSON answers, on a small game written to a
 * temporary folder. The scenes hold just enough to tell the cases apart: two flag stores, a sound,
 * a covered and a half-covered button, and a hidden object. Commands in a test build on each
 * other, since the driver keeps its game between them.
 */
#include "drive/driver.h"

#include <gmock/gmock.h>

#include "framework/room_geometry.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace doors {
namespace {

using nlohmann::json;

std::string yamlOf(Vec2 position) {
    return "[" + std::to_string(position.x) + ", " + std::to_string(position.y) + "]";
}

/// A game of its own, so that these tests do not change with the rooms.
HeadlessOptions smallGame(const TempFolder& folder) {
    // The panels are placed by the geometry of room 17 itself, so the answers should name stage 28
    // and close-up 3_2 whatever the coordinates are.
    const RoomGeometry& geometry = geometryOf(17);
    folder.write("sounds/4.ogg", "");
    folder.write("scenes.yaml", R"(
splash:
  - GdManager: {flags: 37}
  - no17FlagManager: {}
  - {AudioManager: {AudioSource_SE: self, clip: sounds, clipCount: 5}, AudioSource: {}}
faulty: [Nope: {}]
no17room1:
  - {name: PanelRooms, position: )" +
                                    yamlOf(geometry.stagePosition(28)) + R"(}
  - {name: PanelItems, position: )" +
                                    yamlOf(geometry.closeUpPosition({3, 2})) + R"(}
  - {rect: [0, 0, 400, 200], Se_go: {noSE: 4}, Button: {calls: [Se_go.Sego, show Note]}}
  - {rect: [100, 0, 100, 100], Button: {calls: Se_go.Sego}}
  - {rect: [0, 0, 300, 200], Shield: {}}
  - {name: Note, active: false, position: [3, 4]}
  - Notices: {SaveFailed: Note, SavesDamaged: Note, SavesUnreadable: Note, ShareFailed: Note, CannotSave: Note,
      SavesDamagedKept: Note, SavingBeforeClosing: Note}
)");
    return {.assets = folder.path, .data = folder.path / "data", .screen = {108, 192}};
}

class DriverTest : public ::testing::Test {
protected:
    LogCapture log;
    TempFolder folder;
    // Declared last because members are built in order: the folder must exist before smallGame
    // writes to it, and the log must be listening before the game starts.
    Driver driver{smallGame(folder)};
};

TEST_F(DriverTest, AnswersHoldTheState) {
    driver.run("flags 17 9");
    driver.run("flags 17 80 3");
    // The splash scene belongs to no room, so the room's flags are left out of the answer although
    // they have been set.
    EXPECT_EQ(driver.run("flags global 0"), R"({"scene": "splash", "stage": null, "closeup": null,
        "flags": [], "global": [0], "sounds": []})"_json);
    driver.run("load no17room1");
    // Flag 9 is gone because the second flags command replaced the first. The others outlive the
    // change of scene and come back in ascending order, not as typed.
    EXPECT_EQ(driver.run("call Se_go.Sego"), R"({"scene": "no17room1", "stage": 28, "closeup": "3_2",
        "flags": [3, 80], "global": [0], "sounds": [4]})"_json);
    // The previous answer already handed over sound 4, and each sound is reported once.
    EXPECT_EQ(driver.run("wait 0.5")["sounds"], json::array());
}

TEST_F(DriverTest, ListsReachableButtonsAtPointsThatHitThem) {
    driver.run("load no17room1");
    // The shield covers x from 0 to 300, which leaves 300 to 400 of the wide button: its middle is
    // 350, while w and h still give the whole box. The second button, from 100 to 200, is fully
    // covered and not listed. The call "show Note" has no component and is left out.
    EXPECT_EQ(driver.run("taps")["taps"],
              R"([{"x": 350, "y": 100, "w": 400, "h": 200, "calls": ["Se_go.Sego"]}])"_json);
    EXPECT_EQ(driver.run("tap 200 100")["sounds"], json::array());
    // The press starts on the free part but is let go outside the button, so it does not count as
    // a click.
    EXPECT_EQ(driver.run("drag 350 100 900 100")["sounds"], json::array());
    EXPECT_EQ(driver.run("tap 350 100")["sounds"], json::array({4}));

    // Note starts inactive; the tap above also ran "show Note", which turned it on.
    EXPECT_EQ(driver.run("field Notices.SaveFailed")["field"], R"({"active": true, "x": 3, "y": 4})"_json);
    EXPECT_EQ(driver.run("field Notices.SaveFailed off")["field"]["active"], false);

    // The space in the name checks that the path is taken as the rest of the line, not as one
    // word.
    driver.run("shot " + (folder.path / "a shot.png").string());
    EXPECT_TRUE(std::filesystem::exists(folder.path / "a shot.png"));
}

TEST_F(DriverTest, ABadCommandAnswersAnErrorAndChangesNothing) {
    driver.run("load no17room1");
    const json before = driver.run("flags 17 5");
    for (const char* line : {"",
                             "dance",
                             "load",
                             "load nowhere",
                             "load faulty",
                             "flags",
                             "flags 99 1",
                             "flags 17 1 256",
                             "flags global 37",
                             "flags 17 1x",
                             "call Se_go",
                             "call Nobody.Sego",
                             "call Se_go.Nothing",
                             "call Se_go.Sego twice",
                             "wait -1",
                             "wait nan",
                             "wait 1e99",
                             "tap 350",
                             "tap 350 100 7",
                             "field Se_go.noSE",
                             "field Notices.Nothing",
                             "field Notices.SaveFailed maybe",
                             "shot",
                             "shot /no/such/folder.png",
                             "offline",
                             "scroll 1 2"}) {
        const json answer = driver.run(line);
        EXPECT_TRUE(answer.size() == 1 && answer.contains("error")) << line << ": " << answer;
    }
    // Waiting 0 seconds is a valid command that reports the state, so equality shows that none of
    // the lines above altered scene, flags or sounds.
    EXPECT_EQ(driver.run("wait 0"), before);
}

}  // namespace
}  // namespace doors
