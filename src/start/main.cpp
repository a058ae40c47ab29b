// The program: it opens the window and shows the game's first picture from the last start, while the game
// and the many libraries that it draws and sounds with are loaded on another thread. Loading them takes
// longer than opening the window does.

#include <dlfcn.h>

#include <csignal>
#include <cstdlib>
#include <future>
#include <iostream>
#include <new>
#include <stdexcept>

#include "start/allocator.h"
#include "start/first_picture.h"
#include "start/play.h"
#include "start/video.h"

namespace {

std::filesystem::path gameLibrary() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return (program.parent_path() / DOORS_GAME_LIBRARY).lexically_normal();
}

doors::Play* loadGame(const std::filesystem::path& library) {
    void* game = dlopen(library.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!game) throw std::runtime_error(std::string("cannot load the game: ") + dlerror());
    auto* play = reinterpret_cast<doors::Play*>(dlsym(game, doors::kPlayName));
    if (!play) throw std::runtime_error(std::string("cannot load the game: ") + dlerror());
    return play;
}

}  // namespace

int main() {
    doors::givePagesOfTheirOwnToLargeBlocks();
    // A reader of the game's output that goes away, such as a pipe that closes, must not end the game: its
    // lines are then lost, and nothing else.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        const doors::Video video;
        // Not sooner: SDL loads the display's own libraries as it starts, and would wait for these.
        const std::filesystem::path library = gameLibrary();
        std::future<doors::Play*> loading = std::async(std::launch::async, loadGame, library);
        SDL_Window* window = doors::openGameWindow();
        const std::filesystem::path firstPicture = doors::firstPictureFile(library);
        doors::showFirstPicture(window, firstPicture);
        return loading.get()(window, firstPicture.c_str());
    } catch (const std::runtime_error& error) {
        std::cerr << "Fifteen Doors: " << error.what() << '\n';
        return EXIT_FAILURE;
    } catch (const std::bad_alloc&) {
        std::cerr << "Fifteen Doors: there is not enough memory\n";
        return EXIT_FAILURE;
    }
}
