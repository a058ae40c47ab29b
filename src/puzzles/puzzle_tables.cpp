/*
 * Builds the puzzle tables of the rooms once and derives from them what other code needs: the
 * handlers of a sequence, the flags of a guard and the triggers of timed puzzles.
 */
#include "puzzles/puzzle_tables.h"

#include <array>

#include "framework/room_names.h"
#include "puzzles/tables/tables.h"

namespace doors {

// The steps are scheduled after the opening's own actions. The second clause has no guard, so it
// answers with the refusal when the first does not apply.
Handler Sequence::triggerHandler() const {
    Actions start = opening;
    for (const Step& step : steps) start.push_back(rule::later(step.delay, step.name));
    return {trigger, {Clause{guard, start}, Clause{{}, refusal}}};
}

Handlers Sequence::stepHandlers() const {
    Handlers handlers;
    for (const Step& step : steps) handlers.push_back({step.name, {Clause{{}, step.actions}}});
    return handlers;
}

std::string LockTable::tapMethod(int dial) {
    return "PushBotton" + std::to_string(dial);
}

// A guard of {13, 82, no(132)} yields 13 and 82.
std::vector<int> LockTable::flagsNeeded() const {
    std::vector<int> flags;
    for (const FlagTest test : guard.tests) {
        if (test.set) flags.push_back(test.flag);
    }
    return flags;
}

// The tables are static, so references into them stay valid after the call. Their order must
// follow the room numbers, as the index is the distance from kFirstRoom.
const PuzzleTables& puzzlesOf(int room) {
    using namespace puzzle_tables;
    static const std::array tables{room16(), room17(), room18(), room19(), room20(),
                                   room21(), room22(), room23(), room24(), room25(),
                                   room26(), room27(), room28(), room29(), room30()};
    return tables.at(room - kFirstRoom);
}

// Sequences come first and have one trigger each; a stage hop lists one per tap.
std::vector<TimedPuzzle> timedPuzzlesOf(int room) {
    std::vector<TimedPuzzle> puzzles;
    for (const SequenceTable& table : puzzlesOf(room).sequences) {
        puzzles.push_back({std::string(table.className), {std::string(table.sequence.trigger)}});
    }
    for (const StageHopTable& table : puzzlesOf(room).stageHops) {
        puzzles.push_back({std::string(table.className)});
        for (const Handler& tap : table.taps) puzzles.back().triggers.emplace_back(tap.name);
    }
    return puzzles;
}

std::vector<Band> rule::dials(int count, Band band) {
    return std::vector<Band>(count, band);
}

}  // namespace doors
