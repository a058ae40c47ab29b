/*
 * Keeps the tables of all rooms, built together on the first request, and joins their handler
 * groups into one list.
 */
#include "rooms/room_table.h"

#include <array>

#include "framework/room_names.h"
#include "rooms/tables/tables.h"

namespace doors {

Handlers RoomTable::controlHandlers() const {
    Handlers all;
    for (const Handlers* group : {&moves, &fixtures, &uses, &pickUps, &endings}) {
        all.insert(all.end(), group->begin(), group->end());
    }
    return all;
}

const RoomTable& roomTableOf(int room) {
    using namespace room_tables;
    // The position stands for the room, so a new table must go in by room number.
    static const std::array tables{room16(), room17(), room18(), room19(), room20(),
                                   room21(), room22(), room23(), room24(), room25(),
                                   room26(), room27(), room28(), room29(), room30()};
    // A room below kFirstRoom becomes a huge unsigned index, so at() throws for it too.
    return tables.at(room - kFirstRoom);
}

std::vector<std::string> handlerNames(int room) {
    std::vector<std::string> names;
    for (const Handler& handler : roomTableOf(room).controlHandlers()) names.emplace_back(handler.name);
    return names;
}

}  // namespace doors
