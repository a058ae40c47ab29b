#pragma once

#include "app/headless_game.h"
#include "engine/widgets/button.h"
#include "explore/explore.h"

namespace doors {

/// Plays the game as a person would: by taps on what is on screen, and by waiting. Whatever it cannot
/// reach throws std::runtime_error.
class Player {
public:
    /// Is told the free part of each button just before its middle is tapped.
    using Onlooker = std::function<void(const Rect&)>;

    explicit Player(HeadlessGame& game, Onlooker onlooker = {})
        : game_(game), onlooker_(std::move(onlooker)) {}

    /// Waits until a button that makes this call ("Class.Method") is uncovered and at rest, and taps it.
    void tapCall(const std::string& call);
    /// The same for the button on the object of this name.
    void tapNamed(const std::string& name);
    void waitForScene(const std::string& scene);

    /// From a room's title screen into a new game, with the first-visit windows put away.
    void startRoom(int room);
    /// Follows a route from the start of a room.
    void play(int room, const Route& route);

private:
    void tapWhenReachable(const std::string& what, const std::function<bool(const Button&)>& matches);
    void select(int room, int item);
    void closeCloseUp(int room);
    void turnDials(int room, const std::string& lock);

    HeadlessGame& game_;
    Onlooker onlooker_;
};

}  // namespace doors
