/*
 * Turns a RoomTable into a component's fields and named methods, with each rule list bound as it
 * is added.
 */
#include "rooms/room_controller.h"

namespace doors {

RoomController::RoomController(int room, const RoomTable& table) : RuleComponent(room) {
    objectFields({"PanelRooms", "PanelItems", rule::series("Waku", 1, kItemCount)});
    objectFields(table.objects);
    if (!table.waterLoop.empty()) audioField(std::string(table.waterLoop));

    for (int stage = 1; stage <= geometry().stageCount; ++stage) stageMethod(stage);
    closeUpMethods();
    publicHandlers(table.controlHandlers());
    // Added apart, since controlHandlers leaves the delayed handlers out.
    publicHandlers(table.delayed);
    if (table.hasSave) method("Save", bind(rule::saveRoom()));
    method("GdSave", bind(rule::saveGlobal()));
    // Bound once here; onStart only calls the result.
    start_ = bind(table.onStart);
}

}  // namespace doors
