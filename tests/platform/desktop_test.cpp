/*
 * Drives the game's window, sound, kept first picture and whole program against SDL's dummy
 * drivers or arranged surroundings, so the tests need no real screen. The fixture builds the video
 * hints, then SDL, then the window and audio, and its frame runner starts a routine that calls a
 * test's script once a frame and then posts the quit event that ends the main loop. Tests act by
 * pushing SDL events and judge by logged events, captured errors and pixels read back from the
 * window's surface. The remaining tests call the mixer and first-picture functions directly, or
 * start the program as a child process.
 */
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <thread>

#include "platform/desktop/main_loop.h"
#include "start/first_picture.h"
#include "start/video.h"
#include "support/locked_store.h"
#include "support/pipe_unblocker.h"
#include "support/probe.h"
#include "support/temp_folder.h"
#include "support/terminal_capture.h"
#include "support/variable.h"

namespace doors {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using namespace std::chrono_literals;

/// Sets one of SDL's hints while it lives, whatever the environment says.
class Hint {
public:
    Hint(const char* name, const std::string& value) : name_(name) {
        // Override priority beats a value from the environment variable of the same name, which a
        // normal priority would yield to.
        SDL_SetHintWithPriority(name, value.c_str(), SDL_HINT_OVERRIDE);
    }
    // Resetting returns the hint to its environment or default value, not to one that an outer
    // Hint had set, so nested hints for the same name do not restore each other.
    ~Hint() { SDL_ResetHint(name_); }

private:
    // Only the pointer is kept, so the name must outlive the object; SDL's hint macros are string
    // literals and do.
    const char* name_;
};

void push(SDL_Event event) {
    SDL_PushEvent(&event);
}

void pushWindowEvent(SDL_WindowEventID what) {
    push({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}});
}

void pushClick(int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .state = SDL_PRESSED, .x = x, .y = y}});
    push({.button = {.type = SDL_MOUSEBUTTONUP, .button = button, .state = SDL_RELEASED, .x = x, .y = y}});
}

/// The real window and main loop on SDL's stand-in display, with no sound device.
class Desktop : public ProbedGame {
protected:
    /// Runs the loop for some frames. `script` is called in each with its number, from 1.
    void run(int frames, const std::function<void(int)>& script) {
        // The counter starts at -1, so the first call makes it 0 and skips the script. With 4
        // frames the routine is called five times: the script sees 1 to 4, and the quit event is
        // pushed after the script's last turn, behind whatever that turn pushed.
        component(FlagStore::kClassName).startRoutine([=, frame = -1]() mutable {
            if (++frame > 0) script(frame);
            if (frame == frames) push({.type = SDL_QUIT});
            return frame < frames;
        });
        MainLoop(world(), window, audio).run();
    }

    static SDL_Window* sdlWindow() {
        // SDL numbers windows upwards from 1 and does not reuse a number at once, so this searches
        // for the first one in use. A window must be open, or the search does not end.
        Uint32 id = 1;
        while (!SDL_GetWindowFromID(id)) ++id;
        return SDL_GetWindowFromID(id);
    }
    static Uint32 shownAt(int x, int y) {
        const SDL_Surface* screen = SDL_GetWindowSurface(sdlWindow());
        // The pitch is in bytes and may include padding, so the row offset is divided by the pixel
        // size: with a pitch of 2400, row 400 begins at pixel 240000. The mask drops the top byte,
        // which holds no colour; pixels must be 32 bits wide.
        return static_cast<const Uint32*>(screen->pixels)[y * screen->pitch / sizeof(Uint32) + x] & 0xffffff;
    }

    // Members are built in the order they are declared, so the hints must stay above the video,
    // window and audio that are started under them.
    Hint video{SDL_HINT_VIDEODRIVER, "dummy"};
    Hint sound{SDL_HINT_AUDIODRIVER, "none"};
    // With acceleration off, SDL backs the window surface with plain memory rather than a texture,
    // which is what the pixel checks read.
    Hint software{SDL_HINT_FRAMEBUFFER_ACCELERATION, "0"};
    Video sdl;
    Window window{platform().graphics, openGameWindow()};
    MixerAudio audio{assetsFolder()};
};

TEST_F(Desktop, ClicksAndPicturesFollowTheLetterboxedCanvasAfterAResize) {
    begin(R"(
        - {Panel: {color: "#0000ff"}}
        - {rect: [0, 0, 108, 108], Probe: {tag: a}, Button: {calls: [Probe.Ping, show Lamp]}}
        - {name: Lamp, active: false, rect: [540, 960, 540, 960], Panel: {color: "#ff0000"}})");
    // The canvas is 270 x 480 in a 600 x 480 window, which leaves bars of (600 - 270) / 2 = 165
    // pixels on either side. The resize comes two frames before the clicks, so that the loop has
    // taken up the new size by then.
    run(8, [&](int frame) {
        // The canvas then lies at x 165 to 435, a quarter of its size.
        if (frame == 1) SDL_SetWindowSize(sdlWindow(), 600, 480);
        if (frame != 3) return;
        // Of the three clicks only the last may count: the first falls in the left bar and the
        // second uses the wrong button. The last is 5 pixels into the canvas, which is 20 in
        // canvas units and inside the button's 108.
        pushClick(10, 10);
        pushClick(170, 10, SDL_BUTTON_RIGHT);
        pushClick(170, 10);
    });
    EXPECT_THAT(takeEvents(), ElementsAre("a ping"));
    EXPECT_EQ(window.canvasPixels(), (PixelSize{270, 480}));
    // These four columns are the pixels just outside and just inside both edges of the canvas. The
    // lamp covers the lower right quarter, so the right edge is red only if the button's second
    // call showed it, while the left edge stays blue.
    EXPECT_EQ(shownAt(164, 400), 0u);
    EXPECT_EQ(shownAt(165, 400), 0x0000ffu);
    EXPECT_EQ(shownAt(434, 400), 0xff0000u);
    EXPECT_EQ(shownAt(435, 400), 0u);
}

TEST_F(Desktop, AWindowTooLargeToDrawIsMadeSmallerAndTheGameGoesOn) {
    begin("[{Panel: {color: \"#0000ff\"}}]");
    run(6, [&](int frame) {
        // As the display server may do, whatever the window asked for.
        SDL_SetWindowMaximumSize(sdlWindow(), 100'000, 100'000);
        // The size asked for exceeds the limit on both sides, and each side is cut to the limit by
        // itself: the window ends up square and does not keep the 4:3 shape.
        if (frame == 1) SDL_SetWindowSize(sdlWindow(), 40'000, 30'000);
    });
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(sdlWindow(), &width, &height);
    EXPECT_EQ(width, kLargestWindowSide);
    EXPECT_EQ(height, kLargestWindowSide);
    EXPECT_EQ(shownAt(width / 2, height / 2), 0x0000ffu);
    EXPECT_THAT(takeErrors(), ElementsAre("cannot draw the window at 40000 x 30000"));
}

TEST_F(Desktop, AClosedWindowWaitsForASaveThatWaitsForALockUnlessItIsClosedAgain) {
    const std::filesystem::path store = data.path / SqlitePreferences::kFileName;
    globalFlags().load();
    begin("[]");
    for (const bool closedAgain : {false, true}) {
        std::optional<LockedStore> lock(store);
        // A different flag is used in each round, so that the flag saved in the first cannot pass
        // for a save in the second. The save must fail here, as the lock is held, which leaves
        // something unsaved when the window is closed.
        globalFlags().set(closedAgain ? 13 : 12);
        EXPECT_FALSE(globalFlags().save());
        int lastFrame = 0;
        component(FlagStore::kClassName).startRoutine([&, frame = 0]() mutable {
            lastFrame = ++frame;
            if (frame == 2 || (closedAgain && frame == 4)) push({.type = SDL_QUIT});
            // The lock is let go 28 frames after the first request to close. Ending after frame 30
            // but before 100 therefore shows that the loop waited for the save and then closed by
            // itself, well before the fallback at 600.
            if (frame == 30) lock.reset();
            // Should the game never end by itself.
            if (frame == 600) push({.type = SDL_QUIT});
            return true;
        });
        MainLoop(world(), window, audio).run();
        // In the round that closes twice the loop ends before frame 30, so the lock is still held
        // and would keep the store from being read below.
        lock.reset();
        takeErrors();
        if (closedAgain) {
            EXPECT_LE(lastFrame, 5);
            // Closing again gives up the save: the flag reads 0, as a key that was not stored
            // does.
            EXPECT_EQ(platform().preferences.read({"gd013"}), std::vector{0});
        } else {
            EXPECT_GT(lastFrame, 30);
            EXPECT_LT(lastFrame, 100);
            EXPECT_EQ(platform().preferences.read({"gd012"}), std::vector{1});
            EXPECT_TRUE(world().findObject("SavingBeforeClosingNotice"));
        }
    }
}

TEST_F(Desktop, MinimisingPausesTheGameButLosingFocusDoesNot) {
    begin("[{name: A, Probe: {tag: a}}]");
    // Declared outside the script so that its joining destructor runs after the loop has ended. A
    // thread local to the script would hold up the frame for 300 ms.
    std::jthread player;
    run(4, [&](int frame) {
        probe("A").note("frame");
        // The 300 ms spent minimised must not reach the game as one long step; the frame after the
        // return is held to 0.1 s as well.
        EXPECT_LE(world().schedule().frameTime(), 0.1f);
        if (frame == 1) pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
        if (frame != 2) return;
        pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        // No frames run while the game is paused, so the script could not push the event that
        // restores the window. SDL allows events to be pushed from another thread.
        player = std::jthread([] {
            std::this_thread::sleep_for(300ms);
            pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
        });
    });
    // Losing focus in frame 1 adds no pause between the first two frames, and the second is
    // followed by exactly one pause and one resume.
    EXPECT_THAT(takeEvents(), ElementsAre("a frame", "a frame", "a pause", "a resume", "a frame", "a frame"));
}

TEST_F(Desktop, WithNoSoundDeviceSoundsAreSilentAndOneLineSaysSo) {
    const Hint alsa(SDL_HINT_AUDIODRIVER, "alsa");
    std::string printed;
    {
        // Sound libraries may write to the terminal on their own account, past the game's log, so
        // the output itself is captured as well.
        TerminalCapture terminal;
        audio.playOnce("audio/music/water.ogg", 1);
        // The sound that is returned must be usable even when nothing can be heard, since callers
        // set its volume without a check.
        audio.play("audio/music/ending.ogg", 1, true)->setVolume(0.5f);
        printed = terminal.text();
    }
    EXPECT_EQ(printed, "");
    EXPECT_THAT(log.infos, ElementsAre(HasSubstr("without sound")));
}

TEST(Mixer, MusicAndWaterSoundTogetherUntilDropped) {
    LogCapture log;
    const Hint sound(SDL_HINT_AUDIODRIVER, "dummy");
    MixerAudio audio(assetsFolder());
    auto water = audio.play("audio/music/water.ogg", 1, true);
    auto music = audio.play("audio/music/room16.ogg", 0.5f, true);
    // One sound plays as the mixer's music and the other on a channel, which is why they can sound
    // together and be counted apart. An argument of -1 asks for the music volume without changing
    // it, and for the number of all busy channels.
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_Playing(-1), 1);

    water.reset();
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_TRUE(Mix_PlayingMusic());
    music.reset();
    EXPECT_FALSE(Mix_PlayingMusic());

    // More than the eight channels that the mixer begins with.
    for (int i = 0; i < 12; ++i) audio.playOnce("audio/music/water.ogg", 1);
    EXPECT_EQ(Mix_Playing(-1), 12);
    EXPECT_THAT(log.errors, IsEmpty());

    // Both files are tried twice but each may be reported only once, and the failed sound must
    // still accept a volume.
    for (int i = 0; i < 2; ++i) {
        audio.playOnce("scenes.yaml", 1);
        audio.play("missing.ogg", 1, true)->setVolume(1);
    }
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("scenes.yaml"), HasSubstr("missing.ogg")));
}

TEST(Mixer, ASoundServerThatNeverAnswersLeavesTheGameSilentAndGoingOn) {
    LogCapture log;
    const TempFolder folder;
    // A server that takes connections and says nothing.
    const std::filesystem::path socketFile = folder.path / "server";
    const int server = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{.sun_family = AF_UNIX};
    // The address starts zeroed and one byte is left over, so the path stays terminated.
    std::strncpy(address.sun_path, socketFile.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // The kernel completes connections into this queue before anyone accepts them, so the client
    // connects although the test does nothing more until later.
    ASSERT_EQ(listen(server, 8), 0);
    const Variable pulse("PULSE_SERVER", "unix:" + socketFile.string());
    const Hint driver(SDL_HINT_AUDIODRIVER, "pulseaudio");

    MixerAudio audio(assetsFolder());
    EXPECT_FALSE(audio.open());
    audio.playOnce("audio/music/water.ogg", 1);
    audio.play("audio/music/ending.ogg", 1, true)->setVolume(0.5f);
    // The sound library still waits for its answer: the game did not wait for it to give up.
    const int connection = accept4(server, nullptr, nullptr, SOCK_NONBLOCK);
    ASSERT_GE(connection, 0);
    char said[4096];
    ssize_t got = 0;
    while ((got = recv(connection, said, sizeof said, 0)) > 0) continue;
    // Zero would mean that the client hung up. EAGAIN means that it is still connected and has
    // nothing more to say.
    EXPECT_NE(got, 0) << "the connection was closed";
    EXPECT_EQ(errno, EAGAIN);
    close(connection);
    close(server);
}

TEST(FirstPicture, IsKeptWhenItChangesAndShownOnlyInAWindowOfItsSize) {
    const Hint video(SDL_HINT_VIDEODRIVER, "dummy");
    const TempFolder folder;
    const std::filesystem::path file = folder.path / "cache" / "first-picture-1.bmp";
    const Video sdl;
    const Owned<SDL_Window, SDL_DestroyWindow> window(SDL_CreateWindow("", 0, 0, 90, 160, 0));
    const auto shownAtCorner = [&](const std::filesystem::path& shown) {
        showFirstPicture(window.get(), shown);
        // Only the first pixel is read, so a change to the picture must touch element 0 to be seen
        // here.
        return *static_cast<const Uint32*>(SDL_GetWindowSurface(window.get())->pixels) & 0xffffff;
    };

    // Without a file the window stays black and nothing fails; the cache folder does not exist yet
    // either, and keeping a picture has to make it.
    EXPECT_EQ(shownAtCorner(file), 0u);
    std::vector<std::uint32_t> picture(90 * 160, 0x336699);
    keepFirstPicture(file, picture.data(), 90, 160);
    EXPECT_EQ(shownAtCorner(file), 0x336699u);

    const auto written = std::filesystem::last_write_time(file);
    keepFirstPicture(file, picture.data(), 90, 160);
    // An unchanged picture must not be written again, which the untouched modification time shows.
    EXPECT_EQ(std::filesystem::last_write_time(file), written);
    picture[0] = 0x112233;
    keepFirstPicture(file, picture.data(), 90, 160);
    EXPECT_EQ(shownAtCorner(file), 0x112233u);

    // One kept under another name, as after an update, takes the place of the first.
    const std::filesystem::path other = folder.path / "cache" / "first-picture-2.bmp";
    keepFirstPicture(other, picture.data(), 90, 160);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(shownAtCorner(other), 0x112233u);

    // The window is now 10 pixels wider than the picture, which must then be left out rather than
    // stretched or placed in a corner.
    SDL_SetWindowSize(window.get(), 100, 160);
    EXPECT_EQ(shownAtCorner(other), 0u);
}

TEST(FirstPicture, IsNamedAfterTheGamesBuildAndTheLanguage) {
    const TempFolder folder;
    const Variable cache("XDG_CACHE_HOME", folder.path.string());
    const Variable language("LANGUAGE", "de");
    const std::filesystem::path game = folder.path / "game.so";
    std::ofstream(game) << "one build";

    const std::filesystem::path first = firstPictureFile(game);
    EXPECT_EQ(first.parent_path(), folder.path / "fifteen-doors");
    EXPECT_EQ(firstPictureFile(game), first);
    {
        const Variable french("LANGUAGE", "fr");
        EXPECT_NE(firstPictureFile(game), first);
    }
    std::ofstream(game) << "another build";
    EXPECT_NE(firstPictureFile(game), first);
}

TEST(Program, OutlivesAReaderOfItsOutputThatHasGone) {
    // Without a display, the program says so and ends; the pipe that it says it on is closed already.
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    // Closing the reading end before the program starts makes its very first write meet a broken
    // pipe.
    close(ends[0]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    // An ignored signal stays ignored across exec. Restoring the default makes SIGPIPE deadly to
    // the child unless the program deals with it itself, whatever the test runner was started
    // with.
    posix_spawnattr_setsigdefault(&attributes, &pipeSignal);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view text(*variable);
        // The driver variable goes too, since a dummy driver named there would let the program
        // start without a display.
        if (!text.starts_with("DISPLAY=") && !text.starts_with("WAYLAND_DISPLAY=") &&
            !text.starts_with("SDL_VIDEODRIVER="))
            variables.emplace_back(text);
    }
    std::vector<char*> environment;
    // The pointers lead into the strings above, so the list of strings must be complete first:
    // growing it could move them.
    for (std::string& variable : variables) environment.push_back(variable.data());
    environment.push_back(nullptr);
    char* arguments[] = {const_cast<char*>(DOORS_PROGRAM), nullptr};

    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, DOORS_PROGRAM, &actions, &attributes, arguments, environment.data()), 0);
    close(ends[1]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    EXPECT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_FAILURE);
}

TEST(FirstPicture, OnlyAPlainFileOfThePicturesOwnSizeIsRead) {
    const Hint video(SDL_HINT_VIDEODRIVER, "dummy");
    const TempFolder folder;
    const Video sdl;
    const Owned<SDL_Window, SDL_DestroyWindow> window(SDL_CreateWindow("", 0, 0, 90, 160, 0));

    // A pipe that nobody writes to, which a reader would wait on for good.
    const std::filesystem::path pipe = folder.path / "first-picture-1.bmp";
    // Opening a pipe to read blocks until someone opens it to write. The unblocker ends such a
    // wait, and records that it had to.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const Unblocker unblocker(pipe);
    showFirstPicture(window.get(), pipe);
    std::vector<std::uint32_t> picture(90 * 160, 0x336699);
    keepFirstPicture(pipe, picture.data(), 90, 160);
    EXPECT_FALSE(unblocker.wasNeeded());
    EXPECT_TRUE(std::filesystem::is_regular_file(pipe));

    // A header that claims 30000 x 30000 pixels, which would take 3.6 GB to decode.
    std::ifstream kept(pipe, std::ios::binary);
    std::string header(70, '\0');
    kept.read(header.data(), 70);
    // A BMP header holds the width at byte 18 and the height at byte 22, each as four bytes with
    // the lowest first: 0x7530 is 30000.
    for (const int at : {18, 22}) std::memcpy(header.data() + at, "\x30\x75\0\0", 4);
    const std::filesystem::path claim = folder.write("first-picture-2.bmp", header);
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    showFirstPicture(window.get(), claim);
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    // On Linux the peak is counted in kB, so the bound is 102400 kB, or 100 MB. A peak does not
    // fall again, so memory that was taken and freed within the call still shows.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 100 << 10) << "kB";
}

}  // namespace
}  // namespace doors
