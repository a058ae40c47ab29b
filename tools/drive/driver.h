#pragma once

#include <nlohmann/json.hpp>

#include "app/headless_game.h"
#include "drive/arguments.h"

namespace doors {

/// Plays the game by text commands. The protocol is described in docs/driver.md.
class Driver {
public:
    /// Starts on the first scene, one frame in. Throws std::runtime_error if that does not load.
    explicit Driver(HeadlessOptions options);

    /// Carries out one command, and answers with the state or with an error.
    nlohmann::json run(const std::string& line);

private:
    void load(Arguments& arguments);
    void flags(Arguments& arguments);
    void call(Arguments& arguments);
    void wait(Arguments& arguments);
    void tap(Arguments& arguments);
    void taps(Arguments& arguments);
    void field(Arguments& arguments);
    void shot(Arguments& arguments);
    void drag(Arguments& arguments);
    void scroll(Arguments& arguments);
    void back(Arguments& arguments);
    void pause(Arguments& arguments);
    void resume(Arguments& arguments);
    void offline(Arguments& arguments);

    /// Loads a scene and runs one frame. Throws if the scene is faulty.
    void enter(const std::string& scene);
    Component& componentOf(const std::string& className) const;
    void addState();

    HeadlessGame game_;
    std::vector<int> sounds_;
    nlohmann::json answer_;
};

}  // namespace doors
