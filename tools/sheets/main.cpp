/*
 * Turns a command line into sheets of pictures of one room. readRequest() fills a Request, main()
 * loads the first scene, and a SheetMaker then asks its RoomStudio for tiles and writes them out
 * in one of three ways: clues, chosen views, or everything. Writing prints the path of each file.
 * Errors thrown on the way end in one line on the error stream and exit code 1.
 */
#include <ctime>
#include <iostream>
#include <ranges>

#include "sheets/sheet.h"

namespace doors {
namespace {

constexpr SheetLayout kOverview{5, 3, 380};
constexpr SheetLayout kLarge{3, 2, 640};
constexpr SheetLayout kIcons{10, 4, 164};

struct Request {
    int room = 0;
    std::filesystem::path folder;
    HeadlessOptions options;
    std::vector<std::string> only;
    std::vector<int> flags;
    bool taps = false;
    bool clues = false;
};

std::vector<std::string> splitAtCommas(const std::string& text) {
    std::vector<std::string> parts;
    // Empty parts between commas are kept: "1,,2" gives "1", "" and "2".
    for (const auto part : std::views::split(text, ',')) parts.emplace_back(part.begin(), part.end());
    return parts;
}

Request readRequest(const std::vector<std::string>& words) {
    const std::runtime_error usage(
        "usage: sheets ROOM DIR [--taps] [--only VIEWS] [--flags FLAGS] [--clues] [--assets DIR]");
    if (words.size() < 2) throw usage;
    Request request{Data(words[0]).toInt(), words[1]};
    for (std::size_t i = 2; i < words.size(); ++i) {
        const std::string& option = words[i];
        if (option == "--taps") {
            request.taps = true;
        } else if (option == "--clues") {
            request.clues = true;
        } else if (++i == words.size()) {
            // The options below take a value, and the index has just moved on to it. As the last
            // word, "--only" has none and ends here.
            throw usage;
        } else if (option == "--only") {
            request.only = splitAtCommas(words[i]);
        } else if (option == "--flags") {
            for (const std::string& flag : splitAtCommas(words[i]))
                request.flags.push_back(Data(flag).toInt());
        } else if (option == "--assets") {
            request.options.assets = std::filesystem::absolute(words[i]);
        } else {
            throw usage;
        }
    }
    return request;
}

void append(Tiles& tiles, const Tiles& more) {
    tiles.insert(tiles.end(), more.begin(), more.end());
}

class SheetMaker {
public:
    SheetMaker(HeadlessGame& game, const Request& request)
        : graphics_(game.platform.graphics), request_(request), studio_(game, request.room, request.flags) {
        // Has to come before tiles are taken, since the studio adds the outlines as it takes each
        // one.
        studio_.outlineTaps(request.taps);
        std::filesystem::create_directories(request.folder);
    }

    void writeAll() {
        Tiles stages;
        Tiles closeUps;
        for (const View& view : studio_.file().views)
            append(view.isCloseUp ? closeUps : stages, studio_.looks(view));
        write(stages, kOverview, "stages");
        write(closeUps, kOverview, "close-ups");
        write(studio_.icons(), kIcons, "icons");
        nameSlowest(stages);
    }

    void writeChosen() {
        Tiles tiles;
        for (const std::string& name : request_.only) append(tiles, studio_.looks(studio_.file().view(name)));
        write(tiles, kLarge, "views");
    }

    void writeClues() {
        for (const LockLayout& lock : studio_.file().locks) {
            const Tiles faces = studio_.faces(lock);
            write(faces, {6, 2, 310}, lock.className + "-faces");
            // A lock without clues gets its sheet of faces and no more.
            if (lock.clues.empty()) continue;
            Tiles tiles{faces.front()};
            // The first face, with no taps made, stands for the lock beside its clues; it is a
            // copy, so its label on the faces sheet stays.
            tiles.front().label = "the lock";
            for (const auto& [view, gate] : lock.clues)
                append(tiles, studio_.view(*studio_.file().findView(view), gate));
            // The large layout has 3 by 2 places. The lock and five clue tiles fill them; a sixth
            // clue tile moves them all to the 5 by 3 layout.
            write(tiles, tiles.size() > 6 ? kOverview : kLarge, lock.className + "-clue");
        }
    }

private:
    void write(const Tiles& tiles, SheetLayout layout, const std::string& name) {
        for (const auto& file : writeSheets(graphics_, tiles, layout, request_.folder / name)) {
            std::cout << file.string() << '\n';
        }
    }

    void nameSlowest(const Tiles& tiles) {
        // A multimap, as several tiles may take the same number of milliseconds; std::greater puts
        // the longest time first.
        std::multimap<long, std::string, std::greater<>> labelsByTime;
        Image screen(kCanvasPixels);
        for (const Tile& tile : tiles) {
            // Otherwise a tile could gain from what an earlier one had rasterised, and its time
            // would depend on the order of the tiles.
            graphics_.forgetRasters();
            const std::clock_t start = std::clock();
            graphics_.draw(tile.frame, screen);
            labelsByTime.emplace((std::clock() - start) * 1000 / CLOCKS_PER_SEC, tile.label);
        }
        std::cout << "Slowest to draw at full size, in processor time:";
        for (const auto& [time, label] : labelsByTime | std::views::take(6))
            std::cout << "  " << label << ": " << time << " ms";
        std::cout << '\n';
    }

    Compositor& graphics_;
    const Request& request_;
    RoomStudio studio_;
};

}  // namespace
}  // namespace doors

int main(int argc, char** argv) {
    using namespace doors;
    try {
        const Request request = readRequest({argv + 1, argv + argc});
        logErrorsOnly();
        HeadlessGame game(request.options);
        // The studio works in this game's world, so the scene has to be loaded before the maker is
        // built.
        if (!game.load(kFirstScene)) return 1;
        SheetMaker maker(game, request);
        // The first that applies wins: with --clues, the views named by --only are not used.
        if (request.clues) {
            maker.writeClues();
        } else if (!request.only.empty()) {
            maker.writeChosen();
        } else {
            maker.writeAll();
        }
    } catch (const std::exception& error) {
        std::cerr << "sheets: " << error.what() << '\n';
        return 1;
    }
}
