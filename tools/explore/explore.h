#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/folders.h"

namespace doors {

class RoomLab;
class StateGraph;
class World;

/// One tap of a way through a room.
struct RouteStep {
    /// The name of the button's object, or "save and continue" or "retry".
    std::string button;
    std::vector<std::string> calls;
    /// 0 for none.
    int selectedItem = 0;
    /// Whether it is made in a close-up that is already open; if not, any close-up is closed first.
    bool inCloseUp = false;
    /// The lock that it checks, whose dials are turned first.
    std::string lock;
};
using Route = std::vector<RouteStep>;

std::string describe(const Route& route);

struct Finding {
    /// What names it under `exceptions` in the room file.
    std::string key;
    std::string message;
    /// The shortest way to see it, if it is at a place.
    Route route;
};

struct Exploration {
    std::size_t flagSets = 0;
    std::size_t states = 0;
    /// By ending scene, the shortest way there from a new game.
    std::map<std::string, Route> routes;
    /// By view, the flags that are set when it first shows.
    std::map<std::string, std::vector<int>> firstSights;
    std::vector<Finding> findings;
};

/// Searches every state of a room, as docs/rooms.md describes, in a game of its own.
/// Throws DataError if the room does not load.
Exploration exploreRoom(int room, const std::filesystem::path& assets = assetsFolder());

/// Searches every state of a room in a game of its own, and hands the search to `use`.
/// Throws DataError if the room does not load.
void searchRoom(int room, const std::filesystem::path& assets,
                const std::function<void(World&, const RoomLab&, const StateGraph&)>& use);

}  // namespace doors
