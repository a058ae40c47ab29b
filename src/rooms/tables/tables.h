#pragma once

// One file per room defines these, in the vocabulary of framework/rules.h.
// A handler's name is the scenes' name for it, even where it carries another room's number. Combinations of
// flags that no clause covers do nothing, on purpose.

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
