/*
 * Declares the call that registers the rooms' shared screen components.
 */
#pragma once

namespace doors {

class Registry;

void registerRoomShell(Registry& registry);

}  // namespace doors
