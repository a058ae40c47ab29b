// Measures the real program under Xvfb: start-up, processor use and memory. bench-window [ROOM...]
// It plays the first room to its ending and visits the others, in real time, so it takes some minutes.
// bench-window --starts times only the start-up, which takes less than one.

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <limits>
#include <string_view>
#include <thread>

#include "framework/room_names.h"
#include "rig/window_game.h"
#include "roomfile/room_file.h"
#include "rooms_asked_for.h"
#include "support/temp_folder.h"

namespace doors {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Command = std::vector<std::string>;

constexpr PixelSize kScreen{540, 960};

std::filesystem::path factsOf(const Process& process) {
    return "/proc/" + std::to_string(process.id());
}

// The first number in statm is the total size and the second the resident size, both in pages.
// Reading twice into the same variable keeps the second. With pages of 4096 bytes, 2560 pages make
// 10 MiB.
double residentMebibytes(const Process& process) {
    long pages = 0;
    std::ifstream(factsOf(process) / "statm") >> pages >> pages;
    return pages * sysconf(_SC_PAGESIZE) / double{1 << 20};
}

/// The resident memory, and how much of it is the process's own rather than pages of files such as
/// libraries and fonts.
std::string memoryOf(const Process& process) {
    std::ifstream rollup(factsOf(process) / "smaps_rollup");
    double anonymous = 0;
    // Takes the first word of each line and skips the rest, so the address line at the top passes
    // as a field that does not match. The value is in kB, hence the division by 1024 below.
    for (std::string field; rollup >> field;) {
        if (field == "Anonymous:") rollup >> anonymous;
        rollup.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.1f MiB, %.1f of it anonymous", residentMebibytes(process),
                  anonymous / 1024);
    return text;
}

// Adds up the time that every thread has spent on a processor, which is the first number in its
// schedstat, and compares the sums ten seconds apart. The result is relative to one core: 0.5e9 ns
// of running in 10e9 ns is 5%, and two busy threads can pass 100%.
double processorPercent(const Process& process) {
    const auto nanoseconds = [&] {
        double total = 0;
        for (const auto& thread : std::filesystem::directory_iterator(factsOf(process) / "task")) {
            double running = 0;
            std::ifstream(thread.path() / "schedstat") >> running;
            total += running;
        }
        return total;
    };
    const double before = nanoseconds();
    std::this_thread::sleep_for(10s);
    return (nanoseconds() - before) / 10e9 * 100;
}

// Polls a single pixel until it is black, or until it is not, as `black` asks. Only one row is
// fetched, so its y is 0. There is no time limit: the wait lasts until the screen changes.
void awaitMiddleOfScreen(const VirtualDisplay& display, bool black) {
    while ((display.rows(kScreen.height / 2, 1).at(kScreen.width / 2, 0) == Color{}) != black) {
        std::this_thread::sleep_for(500us);
    }
}

void timeStart(const VirtualDisplay& display, const char* name, const Command& command) {
    std::vector<double> times;
    std::string memory;
    for (int run = 0; run < 15; ++run) {
        // The screen must be black again before the clock starts, or the picture of the run before
        // would end this run's wait at once.
        awaitMiddleOfScreen(display, true);
        const auto start = Clock::now();
        const Process process(display.on(command));
        awaitMiddleOfScreen(display, false);
        times.push_back((Clock::now() - start) / 1.0ms);
        // Gives the process a moment to settle after its first picture. The text is overwritten
        // each time, so the memory reported is that of the last run.
        std::this_thread::sleep_for(200ms);
        memory = memoryOf(process);
    }
    // Must be taken before the sort, which loses the order of the runs.
    const double firstTime = times.front();
    std::ranges::sort(times);
    std::printf("%s: first picture after %.0f ms (median; %.0f ms the first time), %s\n", name,
                times[times.size() / 2], firstTime, memory.c_str());
}

void timeStarts(const VirtualDisplay& display, const std::filesystem::path& folder) {
    SDL_Surface* picture = SDL_CreateRGBSurface(0, kScreen.width, kScreen.height, 24, 0, 0, 0, 0);
    // The colour must not be black, because awaitMiddleOfScreen takes the first pixel that is not
    // black for the picture.
    SDL_FillRect(picture, nullptr, 0x4f7b78);
    SDL_SaveBMP(picture, (folder / "picture.bmp").c_str());
    SDL_FreeSurface(picture);

    timeStart(display, "bare window, SDL's renderer", {DOORS_BARE_WINDOW, folder / "picture.bmp"});
    timeStart(display, "bare window, its own pixels",
              {DOORS_BARE_WINDOW, folder / "picture.bmp", "--surface"});
    // The first time, there is no picture from an earlier start to show while the game loads.
    timeStart(display, "the game",
              {"XDG_DATA_HOME=" + (folder / "starts").string(),
               "XDG_CACHE_HOME=" + (folder / "cache").string(), DOORS_PROGRAM});
}

// Plays the first room to its end and only the start of each other one, going back to the room
// selection in between. The last of several rooms stays on the screen, and main then measures
// processor use there.
void tour(WindowGame& game, const std::vector<int>& rooms) {
    Player& player = game.player();
    player.tapCall("gdprSystem.Selectbutton");
    for (const int room : rooms) {
        player.tapCall(roomClass("GameSelect.GameNo", room));
        player.startRoom(room);
        // The last route in the order of the map's keys.
        Route route = exploreRoom(room).routes.rbegin()->second;
        if (room == rooms.front()) {
            // The last step is held back so that the memory is read while the room is still open;
            // playing that step then ends the room.
            player.play(room, {route.begin(), route.end() - 1});
            std::printf("room %d, played to its last door: %s\n", room, memoryOf(game.process()).c_str());
            player.play(room, {route.back()});
            player.tapCall(roomClass("MoveEndNo", room) + ".OnGameSelect");
            // The finished room has left by its ending, so the way out through the menu below does
            // not apply to it.
            continue;
        }
        route.resize(12);
        player.play(room, route);
        game.expectOnScreen(kStageRect);
        std::printf("room %d: %s\n", room, memoryOf(game.process()).c_str());
        // Leaves before the menu is opened, so the room itself remains on the screen.
        if (room == rooms.back()) return;
        player.tapCall(roomClass("MovesWindowNo", room) + ".MenuOpen");
        player.tapCall(roomClass("MovesWindowNo", room) + ".TitleBackOpen");
        player.tapCall(roomClass("TitleDaiarogu.MoveTitleNo", room));
        player.tapCall(roomClass("MovesTitleNo", room) + ".GameSceneback");
        player.tapCall("MobileAds.CloseInterstitial");
    }
}

}  // namespace
}  // namespace doors

int main(int argc, char** argv) try {
    using namespace doors;
    // Writes out each line as it is finished, even into a pipe or a file, so that progress shows
    // during a run of some minutes.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    logErrorsOnly();
    // The option counts only when it stands alone. Beside other words it reaches roomsAskedFor,
    // which refuses it as a room.
    const bool onlyStarts = argc == 2 && std::string_view(argv[1]) == "--starts";
    const std::vector<int> rooms = onlyStarts ? std::vector<int>{} : roomsAskedFor(argc, argv);
    // Declared before the display and the game, which are given its path, and so destroyed after
    // them.
    const TempFolder folder;
    const VirtualDisplay display(kScreen, folder.path);
    timeStarts(display, folder.path);
    if (onlyStarts) return EXIT_SUCCESS;

    WindowGame game(DOORS_PROGRAM, display, folder.path);
    tour(game, rooms);
    std::printf("a still screen, with music: %.2f%% of a core\n", processorPercent(game.process()));
    game.actOnWindow({"windowunmap"});
    // Lets the window's disappearance take effect before the ten seconds of measuring begin.
    std::this_thread::sleep_for(1s);
    std::printf("minimised: %.2f%% of a core\n", processorPercent(game.process()));
} catch (const std::runtime_error& error) {
    std::fprintf(stderr, "bench-window: %s\n", error.what());
    return EXIT_FAILURE;
}
