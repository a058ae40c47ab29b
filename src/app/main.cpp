// The game's entry, in the library that the program loads while it opens the window.

#include <cstdlib>
#include <iostream>
#include <new>
#include <type_traits>

#include "app/game.h"
#include "platform/desktop.h"
#include "start/play.h"

// Has C linkage, so its name in the library is plain. The errors caught below become a message and
// an exit status instead of passing to the caller.
extern "C" [[gnu::visibility("default")]] int doorsPlay(SDL_Window* window, const char* firstPicture) {
    // Stops the build if the signature drifts from the function type declared in start/play.h.
    static_assert(std::is_same_v<decltype(doorsPlay), doors::Play>);
    try {
        doors::runOnDesktop(window, firstPicture, [](doors::World& world) {
            doors::installGame(world);
            world.replaceScene(doors::kFirstScene, world.scenes().describe(doors::kFirstScene));
        });
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& error) {
        std::cerr << "Fifteen Doors: " << error.what() << '\n';
        return EXIT_FAILURE;
    } catch (const std::bad_alloc&) {
        // bad_alloc is not a runtime_error, so it needs a handler of its own. The message is a
        // fixed text, with nothing to put together when memory is short.
        std::cerr << "Fifteen Doors: there is not enough memory\n";
        return EXIT_FAILURE;
    }
}
