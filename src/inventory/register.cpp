/*
 * Adds the item-bar components of each room from kFirstRoom to kLastRoom, giving each the room
 * number and its share of the room's table.
 */
#include "inventory/register.h"

#include "framework/room_names.h"
#include "framework/switch_board.h"
#include "inventory/close_up_chooser.h"
#include "inventory/slot_frames.h"
#include "inventory/slot_icons.h"

namespace doors {

void registerInventory(Registry& registry) {
    for (int room = kFirstRoom; room <= kLastRoom; ++room) {
        const InventoryTable& table = inventoryOf(room);
        registry.add<SlotFrames>(roomClass("ItemWakuNo", room), room, table.frames);
        registry.add<SlotIcons>(roomClass("IconShowDelNo", room), room);
        // std::cref hands over a reference instead of a copy. It stays valid because inventoryOf
        // returns an element of a static array.
        registry.add<CloseUpChooser>(roomClass("MoveAboutItemsNo", room), room,
                                     std::cref(table.closeUpChoices));
        // An empty object list marks a room without icon layers.
        if (!table.iconLooks.objects.empty()) {
            registry.add<SwitchBoard>(roomClass("ItemIconNo", room), room, std::cref(table.iconLooks),
                                      SwitchBoard::Access::Public);
        }
    }
}

}  // namespace doors
