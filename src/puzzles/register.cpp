#include "puzzles/register.h"

namespace doors {

void registerPuzzles(Registry&) {}

}  // namespace doors
