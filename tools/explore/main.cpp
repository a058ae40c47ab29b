/*
 * Explores one room and prints the size of the search, a route to each ending reached, and every
 * finding with its route, if it has one. The exit code carries the verdict: 0 for no findings, 1
 * for some or for an exception, and 2 for wrong arguments.
 */
#include <iostream>

#include "engine/data.h"
#include "engine/log.h"
#include "explore/explore.h"

int main(int argc, char** argv) {
    using namespace doors;
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.size() != 1 && !(words.size() == 3 && words[1] == "--assets")) {
        std::cerr << "usage: explore ROOM [--assets DIR]\n";
        return 2;
    }
    try {
        logErrorsOnly();
        const auto assets = words.size() == 3 ? std::filesystem::absolute(words[2]) : assetsFolder();
        const Exploration result = exploreRoom(Data(words[0]).toInt(), assets);
        std::cout << result.flagSets << " flag sets, " << result.states << " states\n"
                  << "A tap is view:element, after [the item selected for it].\n";
        for (const auto& [ending, route] : result.routes) {
            std::cout << '\n' << ending << " in " << route.size() << " taps: " << describe(route) << '\n';
        }
        for (const auto& [key, message, route] : result.findings) {
            std::cout << "\nFAULT " << key << ": " << message << '\n';
            // The route is empty for a finding about the room as a whole, and for one that is
            // already there in the starting state.
            if (!route.empty()) std::cout << "    " << describe(route) << '\n';
        }
        std::cout << '\n' << result.findings.size() << " faults\n";
        return result.findings.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "explore: " << error.what() << '\n';
        return 1;
    }
}
