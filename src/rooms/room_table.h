#pragma once

#include "framework/rules.h"

namespace doors {

/// What one room's controller and image switches do. Its stages and close-ups are in its RoomGeometry.
struct RoomTable {
    /// The controller's fields after Waku10: scene objects, and the audio source of a water loop.
    Fields objects;
    std::string_view waterLoop;
    /// Whether the controller has a Save method. The menu can save every room.
    bool hasSave = true;

    Clauses onStart;
    Handlers moves;
    /// Lock boxes, star buttons and the water loop's switches.
    Handlers fixtures;
    Handlers uses;
    Handlers pickUps;
    Handlers endings;
    /// Public like the rest, but meant for delayed calls.
    Handlers delayed;

    SwitchTable switches;

    /// The handlers that are meant for controls, from the moves to the endings.
    Handlers controlHandlers() const;
};

/// Throws std::out_of_range for a room that does not exist.
const RoomTable& roomTableOf(int room);

/// The names of a room's controlHandlers: no stage, close-up or save method is among them.
std::vector<std::string> handlerNames(int room);

}  // namespace doors
