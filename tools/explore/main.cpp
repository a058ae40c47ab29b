#include <iostream>

#include "app/headless_game.h"
#include "explore/explore.h"

int main(int argc, char** argv) {
    using namespace doors;
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.size() != 1 && !(words.size() == 3 && words[1] == "--assets")) {
        std::cerr << "usage: explore ROOM [--assets DIR]\n";
        return 2;
    }
    try {
        HeadlessOptions options;
        if (words.size() == 3) options.assets = std::filesystem::absolute(words[2]);
        logErrorsOnly();
        HeadlessGame game(options);
        if (!game.load(kFirstScene)) return 1;

        const Exploration result = exploreRoom(game.world, Data(words[0]).toInt());
        std::cout << result.flagSets << " flag sets, " << result.states << " states\n"
                  << "A tap is view:element, after [the item selected for it].\n";
        for (const auto& [ending, route] : result.routes) {
            std::cout << '\n' << ending << " in " << route.size() << " taps: " << describe(route) << '\n';
        }
        for (const auto& [key, message, route] : result.findings) {
            std::cout << "\nFAULT " << key << ": " << message << '\n';
            if (!route.empty()) std::cout << "    " << describe(route) << '\n';
        }
        std::cout << '\n' << result.findings.size() << " faults\n";
        return result.findings.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "explore: " << error.what() << '\n';
        return 1;
    }
}
