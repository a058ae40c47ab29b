#pragma once

namespace doors {

class Registry;

void registerShell(Registry& registry);

}  // namespace doors
