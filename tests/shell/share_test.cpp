/*
 * Shares a screen and checks the picture file it writes and the share sheet that follows. The
 * picture goes to one fixed path in the cache folder, so tests can put a directory or a pipe there
 * beforehand.
 */
#include <sys/stat.h>

#include "support/pipe_unblocker.h"
#include "support/shell_fixture.h"

namespace doors {
namespace {

using namespace ::testing;

class Sharing : public ShellFixture {
protected:
    std::filesystem::path picture() { return platform().cacheFolder() / "shared img.png"; }
};

TEST_F(Sharing, ARoomIsCapturedOnceItsMenuHasGone) {
    enterRoom(17);
    press("MovesWindowNo17.MenuOpen");
    wait(1);
    // Throws away the menu's sounds, so that the later check hears only the sharing.
    takeSounds();
    press("Share.GoShare");
    // At 0.9 seconds the menu is already aside but nothing is written; by 1.1 the picture exists.
    wait(0.9);
    EXPECT_EQ(xOf("MenuWindow"), 3000);
    EXPECT_FALSE(std::filesystem::exists(picture()));
    EXPECT_THAT(takeSounds(), IsEmpty());
    wait(0.2);

    EXPECT_EQ(platform().graphics.inspect(picture())->bounds, kCanvas);
    EXPECT_EQ(textOf("ShareSubject"), "Share");
    press("ShareSheet.OpenPicture");
    press("ShareSheet.CopyText");
    press("ShareSheet.Close");
    EXPECT_THAT(platform().openedFiles, ElementsAre(picture()));
    EXPECT_EQ(platform().clipboard, "https://example.org/store/fifteen-doors");
    EXPECT_TRUE(canPress("MovesWindowNo17.MenuOpen"));
}

TEST_F(Sharing, APictureThatWasNotWrittenIsNotShared) {
    load("no20title");
    wait(4.1);
    press("ShareTitel.GoShare");
    step();
    press("ShareSheet.Close");

    // The first share worked, so the failure below comes from the directory, which cannot be
    // written as a file.
    std::filesystem::remove(picture());
    std::filesystem::create_directory(picture());
    press("ShareTitel.GoShare");
    EXPECT_FALSE(showing("ShareWindow"));
    EXPECT_TRUE(showing("ShareFailedNotice"));
}

TEST_F(Sharing, APipeInThePlaceOfThePictureIsReplaced) {
    load("no20title");
    wait(4.1);
    // Opening a pipe to write blocks until a reader comes, so the share must replace it rather
    // than open it.
    ASSERT_EQ(mkfifo(picture().c_str(), 0600), 0);
    const Unblocker unblocker(picture());
    press("ShareTitel.GoShare");
    EXPECT_FALSE(unblocker.wasNeeded());
    EXPECT_TRUE(showing("ShareWindow"));
    EXPECT_EQ(platform().graphics.inspect(picture())->bounds, kCanvas);
}

}  // namespace
}  // namespace doors
