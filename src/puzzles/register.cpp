/*
 * Walks through the rooms and adds a component to the registry for each lock, sequence and stage
 * hop, under its class name.
 */
#include "puzzles/register.h"

#include "framework/room_names.h"
#include "puzzles/dial_lock.h"
#include "puzzles/timed_puzzles.h"

namespace doors {
namespace {

// Passes the table by reference, not as a copy. That works because puzzlesOf() hands out static
// tables.
template <class Puzzle, class Table>
void addEach(Registry& registry, int room, const std::vector<Table>& tables) {
    for (const Table& table : tables)
        registry.add<Puzzle>(std::string(table.className), room, std::cref(table));
}

}  // namespace

void registerPuzzles(Registry& registry) {
    for (int room = kFirstRoom; room <= kLastRoom; ++room) {
        const PuzzleTables& puzzles = puzzlesOf(room);
        addEach<DialLock>(registry, room, puzzles.locks);
        addEach<RevealSequence>(registry, room, puzzles.sequences);
        addEach<StageHop>(registry, room, puzzles.stageHops);
    }
}

}  // namespace doors
