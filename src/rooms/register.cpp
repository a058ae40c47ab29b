/*
 * Registers two components for each room, a RoomController and a private SwitchBoard, which work
 * from one RoomTable. std::cref hands the table over by reference; roomTableOf keeps the tables in
 * static storage.
 */
#include "rooms/register.h"

#include "framework/room_names.h"
#include "framework/switch_board.h"
#include "rooms/room_controller.h"

namespace doors {

void registerRooms(Registry& registry) {
    for (int room = kFirstRoom; room <= kLastRoom; ++room) {
        const RoomTable& table = roomTableOf(room);
        registry.add<RoomController>(roomClass("MovesNo", room), room, std::cref(table));
        registry.add<SwitchBoard>(roomClass("ImageDelNo", room), room, std::cref(table.switches),
                                  SwitchBoard::Access::Private);
    }
}

}  // namespace doors
