/*
 * Walks through the title, menu, windows, music, links and endings by pressing what a player could
 * press. The helpers wait out covers and slides, because a control under them cannot be pressed.
 * Room flags held in memory and those in the store can differ, and the save tests set a flag on
 * one side to tell which was used. Sounds pile up until taken, so pressInMenu clears the menu's
 * own before the press under test.
 */
#include "engine/widgets/slider.h"
#include "support/locked_store.h"
#include "support/shell_fixture.h"

namespace doors {
namespace {

using namespace ::testing;

class RoomScreens : public ShellFixture {
protected:
    void pressOnTitle(const std::string& method) {
        load("no17title");
        // The two waits lie on either side of 4 seconds, when the cover has gone and the button
        // can be reached.
        wait(3.9);
        EXPECT_FALSE(canPress("MovesTitleNo17." + method)) << "the cover is up";
        wait(0.2);
        press("MovesTitleNo17." + method);
    }

    void pressInMenu(const std::string& call) {
        press("MovesWindowNo17.MenuOpen");
        // The menu needs this time to settle before its buttons can be pressed.
        wait(0.8);
        takeSounds();
        press(call);
    }

    /// The music that is sounding, or null.
    const RecordedAudio::Playback* music() {
        for (const auto& stream : platform().audio.streams) {
            // The first stream not stopped is given. It still belongs to the recorded audio, so
            // the pointer is for reading at once.
            if (!stream->stopped) return stream.get();
        }
        return nullptr;
    }
};

TEST_F(RoomScreens, ContinueBringsBackTheSaveAndANewGameLeavesItAlone) {
    enterRoom(17);
    roomFlags(17).set(200);
    pressInMenu("MovesWindowNo17.Save");
    EXPECT_THAT(takeSounds(), ElementsAre(0));
    EXPECT_TRUE(showing("SavedNotice"));
    press("MovesWindowNo17.MenuClose");
    EXPECT_FALSE(showing("SavedNotice"));

    pressOnTitle("NewScene");
    // A new game empties the flags in memory, while the save with flag 200 stays in the store.
    EXPECT_FALSE(roomFlags(17).get(200));
    wait(1.1);
    EXPECT_TRUE(canPress("MovesWindowNo17.CloseStory"));

    // Flag 201 is set but not saved, so after continuing it must be gone and 200 back.
    roomFlags(17).set(201);
    pressOnTitle("LoadScene");
    EXPECT_FALSE(canPress("MovesTitleNo17.GameSceneback")) << "one way out at a time";
    wait(1.1);
    EXPECT_TRUE(roomFlags(17).get(200));
    EXPECT_FALSE(roomFlags(17).get(201));
    EXPECT_TRUE(canPress("MovesWindowNo17.MenuOpen")) << "no first-visit window is in the way";
}

TEST_F(RoomScreens, AFailedSaveIsNotReportedAsDone) {
    enterRoom(17);
    pressInMenu("MovesWindowNo17.Save");
    // The first save worked and its sound is dropped, so silence after the second press means that
    // no success was reported.
    takeSounds();

    // With a folder where its journal belongs, the store cannot write, and will not until it goes.
    std::filesystem::create_directory(data.path / (std::string(SqlitePreferences::kFileName) + "-journal"));
    press("MovesWindowNo17.Save");
    EXPECT_THAT(takeSounds(), IsEmpty());
    EXPECT_FALSE(showing("SavedNotice"));
    EXPECT_TRUE(showing("CannotSaveNotice"));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("cannot save")));
}

TEST_F(RoomScreens, ContinueWhileTheSavesAreLockedStaysOnTheTitleAndWorksOnceTheyAreFree) {
    enterRoom(17);
    for (const int flag : {0, 1, 2, 3, 100}) roomFlags(17).set(flag);
    pressInMenu("MovesWindowNo17.Save");
    {
        const LockedStore lock(data.path / SqlitePreferences::kFileName);
        pressOnTitle("LoadScene");
        wait(1.1);
        EXPECT_EQ(world().sceneName(), "no17title");
        EXPECT_TRUE(showing("SavesUnreadableNotice"));
        // The flags in memory do not hold the save at this point, and writing them would replace
        // good progress with nothing.
        EXPECT_FALSE(roomFlags(17).save()) << "what could not be read is not saved over";
    }
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("cannot read"), HasSubstr("not saved")));
    // Pressed directly, as the title is still up with its cover gone. pressOnTitle would load it
    // afresh and hide whether the same screen recovers.
    press("MovesTitleNo17.LoadScene");
    wait(1.1);
    EXPECT_EQ(world().sceneName(), "no17room1");
    for (const int flag : {0, 1, 2, 3, 100}) EXPECT_TRUE(roomFlags(17).get(flag)) << flag;
}

TEST_F(RoomScreens, EachWindowOpensOverTheMenuAndReturnsToWhereItStarted) {
    struct Window {
        const char *name, *open, *close;
        bool slides;
    };
    const Window windows[] = {
        {"HowToWindow", "MovesWindowNo17.OpenHowtoplay", "MovesWindowNo17.CloseHowtoplay", true},
        {"LinksWindow", "MovesWindowNo17.SNSOpen", "MovesWindowNo17.SNSClose", true},
        {"HintWindow", "MovesWindowNo17.HintOpen", "MovesWindowNo17.HintClose", true},
        {"MusicWindow", "BgmManagerNo17.OpenBgmWindow", "BgmManagerNo17.CloseBgmWindow", true},
        {"TitleQuestion", "MovesWindowNo17.TitleBackOpen", "MovesWindowNo17.TitleBackClose", false},
    };
    enterRoom(17);
    for (const Window& window : windows) {
        SCOPED_TRACE(window.name);
        const float parking = xOf(window.name);
        pressInMenu(window.open);
        // Checked before any time passes: a sliding window is still on its way, while the question
        // is at its place at once.
        EXPECT_EQ(xOf(window.name) != 0, window.slides);
        wait(0.8);
        EXPECT_EQ(xOf(window.name), 0);
        // Save lies in the menu beneath, so the open window must keep taps from it.
        EXPECT_FALSE(canPress("MovesWindowNo17.Save"));
        press(window.close);
        wait(0.8);
        EXPECT_EQ(xOf(window.name), parking);
        // One sound for opening and one for closing. The menu's own was taken in pressInMenu.
        EXPECT_THAT(takeSounds(), ElementsAre(8, 8));
        // The menu is closed again because the next round starts by pressing MenuOpen.
        press("MovesWindowNo17.MenuClose");
        wait(0.8);
    }
}

TEST_F(RoomScreens, Room16KeepsItsChoicesInFlagsOfItsOwn) {
    for (const auto& [room, first] : {std::pair{16, 157}, {17, 147}}) {
        enterRoom(room);
        call("BgmManagerNo" + std::to_string(room) + ".BgmStop");
        for (const int flag : {147, 148, 149, 157, 158, 159}) {
            // One call sets three flags in a row: 157 to 159 in room 16 and 147 to 149 in room 17.
            // So 147 must be clear in room 16 and 157 clear in room 17.
            EXPECT_EQ(roomFlags(room).get(flag), flag >= first && flag < first + 3) << room << ": " << flag;
        }
    }
}

TEST_F(RoomScreens, StoppedMusicStaysOffButTheVolumeIsForgotten) {
    enterRoom(17);
    pressInMenu("BgmManagerNo17.OpenBgmWindow");
    wait(0.8);
    tapOn("MusicVolume");
    // Asserted, since music() gives null when nothing sounds and the next line reads through it.
    ASSERT_TRUE(music());
    EXPECT_FLOAT_EQ(music()->volume, 0.5f);
    press("BgmManagerNo17.BgmStop");
    // Two scene changes in a row, into the ending and back, show that the choice to stop outlasts
    // the scene where it was made.
    for (const char* scene : {"no17ending1", "no17room1"}) {
        load(scene);
        EXPECT_FALSE(music()) << scene;
    }
    // The slider is back at 0.6 after the loads, although the tap had set 0.5.
    EXPECT_FLOAT_EQ(component<Slider>("Slider").value(), 0.6f);

    call("BgmManagerNo17.BgmPlay");
    load("no17ending1");
    ASSERT_TRUE(music());
    EXPECT_EQ(music()->file, "audio/music/ending.ogg");
}

TEST_F(RoomScreens, LinksAreTheRoomsOwn) {
    enterRoom(17);
    call("MovesWindowNo17.OnBBSgoto");
    call("MovesWindowNo17.HintYoutube");
    for (const std::string room : {"17", "19"}) {
        load("no" + room + "ending1");
        press("MoveEndNo" + room + ".OnReview");
    }
    // The last two entries differ by an ending: room 17 leads to the address with -b and room 19
    // to the one without.
    EXPECT_THAT(platform().openedLinks, ElementsAre(EndsWith("board/17"), EndsWith("hints/17"),
                                                    EndsWith("fifteen-doors-b"), EndsWith("fifteen-doors")));
}

TEST_F(RoomScreens, RetryReturnsToRoom18AsItStood) {
    // The flag is set in memory and not saved by the test, so finding it after the retry shows
    // that the room was not begun anew.
    roomFlags(18).set(200);
    load("no18ending1");
    press("MoveEndNo18.RetryGame");
    wait(1.1);
    EXPECT_EQ(world().sceneName(), "no18room1");
    EXPECT_TRUE(roomFlags(18).get(200));
    // The ending of room 17 has no such method, so a retry button there would have nothing to
    // call.
    EXPECT_FALSE(world().registry().sample("MoveEndNo17")->findMethod("RetryGame"));
}

}  // namespace
}  // namespace doors
