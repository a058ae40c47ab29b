/*
 * Declares the call that adds the puzzles of all rooms to a registry.
 */
#pragma once

namespace doors {

class Registry;

void registerPuzzles(Registry& registry);

}  // namespace doors
