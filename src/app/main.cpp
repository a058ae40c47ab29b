#include <cstdlib>
#include <iostream>

#include "app/game.h"
#include "platform/desktop.h"

int main() {
    try {
        doors::runOnDesktop([](doors::World& world) {
            doors::installGame(world);
            world.replaceScene(doors::kFirstScene, world.scenes().describe(doors::kFirstScene));
        });
    } catch (const std::runtime_error& error) {
        std::cerr << "Fifteen Doors: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
