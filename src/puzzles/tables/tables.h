#pragma once

// One file per room defines these, in the vocabulary of framework/rules.h.
// A lock or sequence whose guard needs a flag clear that it sets itself acts only once.

#include "puzzles/puzzle_tables.h"

namespace doors::puzzle_tables {

PuzzleTables room16();
PuzzleTables room17();
PuzzleTables room18();
PuzzleTables room19();
PuzzleTables room20();
PuzzleTables room21();
PuzzleTables room22();
PuzzleTables room23();
PuzzleTables room24();
PuzzleTables room25();
PuzzleTables room26();
PuzzleTables room27();
PuzzleTables room28();
PuzzleTables room29();
PuzzleTables room30();

}  // namespace doors::puzzle_tables
