/*
 * Declares the entry point that adds the item-bar components to a Registry, which is only
 * forward-declared because a reference is enough.
 */
#pragma once

namespace doors {

class Registry;

void registerInventory(Registry& registry);

}  // namespace doors
