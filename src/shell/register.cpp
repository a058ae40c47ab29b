#include "shell/register.h"

namespace doors {

void registerShell(Registry&) {}

}  // namespace doors
