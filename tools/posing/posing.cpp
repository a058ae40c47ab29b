/*
 * Poses a loaded scene by calling its window component and moving its item panel and strip
 * directly, without any taps.
 */
#include "posing/posing.h"

#include "framework/room_names.h"
#include "roomfile/call_words.h"
#include "roomfile/room_scene.h"

namespace doors {

void putWindowsAway(World& world, int room) {
    if (Component* windows = world.findComponent(roomClass("MovesWindowNo", room))) {
        windows->call("CloseStory");
        windows->call("CloseHowtoplay");
    }
    world.frame(1);
}

void showView(World& world, int room, const std::string& view) {
    const RoomGeometry& geometry = geometryOf(room);
    const auto closeUp = closeUpNamed(view);
    world.findObject(room_object::kItemPanel)
        ->setPosition(closeUp ? geometry.closeUpPosition(*closeUp) : geometry.closedPosition());
    // A close-up leaves the strip where it was: "3_2" moves just the panel, while "12" closes the
    // panel and moves the strip.
    if (!closeUp) world.findObject(room_object::kStrip)->setPosition(geometry.stagePosition(std::stoi(view)));
}

}  // namespace doors
