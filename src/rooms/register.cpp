#include "rooms/register.h"

namespace doors {

void registerRooms(Registry&) {}

}  // namespace doors
