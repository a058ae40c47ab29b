#pragma once

namespace doors {

class Registry;

void registerRooms(Registry& registry);

}  // namespace doors
