#include "roomshell/register.h"

namespace doors {

void registerRoomShell(Registry&) {}

}  // namespace doors
