/*
 * Collects the room tables in one array that is built on the first call and shared from then on.
 */
#include "inventory/inventory_table.h"

#include <array>

#include "framework/room_names.h"
#include "inventory/tables/tables.h"

namespace doors {

const InventoryTable& inventoryOf(int room) {
    using namespace inventory_tables;
    // The order must follow the room numbers: with 16 as the first room, room 18 reads index 2.
    // Being static, the array keeps returned references valid.
    static const std::array tables{room16(), room17(), room18(), room19(), room20(),
                                   room21(), room22(), room23(), room24(), room25(),
                                   room26(), room27(), room28(), room29(), room30()};
    // A room below kFirstRoom wraps to a huge index, so at throws for it too.
    return tables.at(room - kFirstRoom);
}

}  // namespace doors
