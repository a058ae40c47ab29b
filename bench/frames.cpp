// Times what a player waits for, on the headless platform: bench-frames [ROOM...]

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/headless_game.h"
#include "framework/room_names.h"
#include "posing/posing.h"
#include "roomfile/room_file.h"
#include "rooms_asked_for.h"
#include "start/allocator.h"

namespace {
// Goes up once for each call of the operator new below, from whichever thread makes it.
// timeIdleFrames reads it before and after its loop and reports the difference.
std::atomic<long> allocations = 0;
}

// Replaces the global operator for the whole program, so allocations inside the standard library
// count too. The default array form forwards here.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
// The memory came from malloc above, so it must go back through free, here and in the sized form.
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace doors {
namespace {

constexpr int kLargestRoom = 16;

double millisecondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The first scene must load before the room, because it holds the singletons. The wait steps 60
// seconds of game time, which is 3600 frames, so whatever the room does in its first minute is
// over before a measurement starts. A scene that fails to load ends the program.
void enter(HeadlessGame& game, int room) {
    if (!game.load(kFirstScene) || !game.load(roomName(room, "room1"))) std::exit(EXIT_FAILURE);
    putWindowsAway(game.world, room);
    game.wait(60);
}

/// From the change of view, through a frame, to the last pixel, with no raster kept from any earlier frame.
void timeViews(const std::vector<int>& rooms, PixelSize screen) {
    // The time comes first in the pair, so a plain sort orders the views by time.
    std::vector<std::pair<double, std::string>> times;
    HeadlessGame game({.screen = screen});
    Compositor& graphics = game.platform.graphics;
    Image image(screen);
    for (const int room : rooms) {
        enter(game, room);
        // `shown` must describe what `image` holds at each moment, since redraw is given both
        // along with the new picture.
        DrawList shown = game.world.picture();
        graphics.draw(shown, image);
        const RoomFile file = RoomFile::load(game.world, room);
        // Backwards, so that the first view is a change too; a close-up opens over the first stage.
        for (auto view = file.views.rbegin(); view != file.views.rend(); ++view) {
            if (view->isCloseUp) showView(game.world, room, file.views.front().name);
            // Brings the image up to date outside the timer, so the timed redraw pays only for the
            // change to this view.
            graphics.redraw(shown, game.world.picture(), image);
            shown = game.world.picture();
            // This has to follow the untimed redraw, which could otherwise leave rasters for the
            // timed one to reuse.
            graphics.forgetRasters();
            const double time = millisecondsOf([&] {
                showView(game.world, room, view->name);
                game.step();
                graphics.redraw(shown, game.world.picture(), image);
            });
            shown = game.world.picture();
            times.emplace_back(time, std::to_string(room) + "/" + view->name);
        }
    }
    std::ranges::sort(times);
    // The second figure is the time at the 99% rank, rounded up. With 250 views, (24750 + 99) /
    // 100 gives rank 248, which is index 247.
    std::printf("tap to picture at %d x %d, %zu views: median %.1f ms, 99 in 100 within %.1f ms; slowest:",
                screen.width, screen.height, times.size(), times[times.size() / 2].first,
                times[(times.size() * 99 + 99) / 100 - 1].first);
    // Counts back from the end of the sorted list, so the slowest view is printed first.
    for (std::size_t i = 1; i <= 8; ++i) {
        std::printf(" %s %.0f", times[times.size() - i].second.c_str(), times[times.size() - i].first);
    }
    std::puts("");
}

/// Each time in a new game, with none of the room's files read before.
void timeLoading() {
    std::vector<double> times;
    for (int run = 0; run < 9; ++run) {
        HeadlessGame game;
        // Loading the first scene stays outside the timer; only the room's own load is measured.
        game.load(kFirstScene);
        times.push_back(millisecondsOf([&] { game.load(roomName(kLargestRoom, "room1")); }));
    }
    std::ranges::sort(times);
    std::printf("loading room %d: median %.0f ms, slowest %.0f ms\n", kLargestRoom, times[times.size() / 2],
                times.back());
}

void timeIdleFrames() {
    constexpr int kFrames = 20000;
    HeadlessGame game;
    enter(game, kLargestRoom);
    // Both counters are read after the room has been entered, so loading it does not count against
    // the idle frames.
    const auto firstPicture = game.world.pictureVersion();
    const long allocationsBefore = allocations;
    const double time = millisecondsOf([&] {
        for (int frame = 0; frame < kFrames; ++frame) {
            game.step();
            // The picture is asked for and dropped, so the cost of bringing it up to date each
            // frame is in the measurement although nothing is drawn.
            game.world.picture();
        }
    });
    // Milliseconds for the whole loop become microseconds for one frame: 50 ms gives 50 * 1000 /
    // 20000 = 2.5.
    std::printf(
        "an idle frame in room %d: %.2f microseconds; in %d frames, %ld allocations and %lu pictures\n",
        kLargestRoom, time * 1000 / kFrames, kFrames, allocations - allocationsBefore,
        game.world.pictureVersion() - firstPicture);
}

}  // namespace
}  // namespace doors

int main(int argc, char** argv) {
    using namespace doors;
    // As the program does, for the game that it loads.
    givePagesOfTheirOwnToLargeBlocks();
    logErrorsOnly();
    // Read before the first measurement, so a wrong argument ends the program at once.
    const std::vector<int> rooms = roomsAskedFor(argc, argv);
    timeViews(rooms, {540, 960});
    timeViews(rooms, kCanvasPixels);
    timeLoading();
    timeIdleFrames();
}
