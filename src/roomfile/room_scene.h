#pragma once

#include <string>

#include "engine/world.h"

namespace doors {

/// Lets scenes say {use: room-file, room: 17}: the room's room.yaml, expanded into an ordinary scene.
void installRoomFiles(World& world);

/// The names that the expanded scene gives its objects.
namespace room_object {
inline constexpr const char* kStrip = "PanelRooms";
inline constexpr const char* kItemPanel = "PanelItems";

/// `layer` counts from 0.
inline std::string iconLayer(int item, std::size_t layer) {
    return "Icon" + std::to_string(item) + "_" + std::to_string(layer + 1);
}
/// The object of a lock's dial in the lock's first view, which every other view mirrors. `dial` counts from
/// 0.
inline std::string dial(const std::string& lockClass, std::size_t dial) {
    return lockClass + ".Dial" + std::to_string(dial + 1);
}
/// The arrows that a view may have, and where each lies on the canvas.
struct Arrow {
    const char* name;
    Rect zone;
};
inline constexpr Arrow kArrows[] = {
    {"back", {475, 1310, 130, 140}}, {"left", {0, 770, 130, 160}}, {"right", {950, 770, 130, 160}}};
/// The element of a tap that takes the whole view.
inline constexpr const char* kWholeView = "all";
/// `element` is an element's id, or the name of one of kArrows.
inline std::string control(const std::string& viewName, const std::string& element) {
    return viewName + ":" + element;
}
}  // namespace room_object

}  // namespace doors
