#pragma once

#include "rooms/room_table.h"

namespace doors::room_tables {

RoomTable room16();
RoomTable room17();
RoomTable room18();
RoomTable room19();
RoomTable room20();
RoomTable room21();
RoomTable room22();
RoomTable room23();
RoomTable room24();
RoomTable room25();
RoomTable room26();
RoomTable room27();
RoomTable room28();
RoomTable room29();
RoomTable room30();

}  // namespace doors::room_tables
