#include "inventory/register.h"

namespace doors {

void registerInventory(Registry&) {}

}  // namespace doors
