/*
 * Supplies room 25's data: three combination locks and one animation of seven beds. The animation
 * runs while a flag is set and clears it at its end, so it needs the flag set anew before each
 * further showing.
 */
#include "puzzles/tables/tables.h"

// clang-format off
namespace doors::puzzle_tables {
namespace {

using namespace rule;

// The first lock needs flag 110 and the second 115. The six-dial lock has no guard.
std::vector<LockTable> locks() {
    return {
        {
            .className = "No25box1Answer",
            .dials = dials(4, {0, 9}),
            .combination = {8, 6, 2, 2},
            .guard = {110},
            .success = {sound(4), stage(12)},
        },
        {
            .className = "No25box2Answer",
            .dials = dials(4, {0, 9}),
            .combination = {1, 5, 4, 8},
            .guard = {115},
            .success = {sound(4), stage(56)},
        },
        {
            .className = "No25box3Answer",
            .dials = dials(6, {0, 9}),
            .combination = {5, 9, 8, 6, 2, 3},
            .success = {sound(4), stage(110)},
        },
    };
}

// With no opening, the first visible change is bed1 disappearing at 1.
std::vector<SequenceTable> sequences() {
    // Flag 109 stays set until mo8, at 8, which also shows stage 6 and brings the seven beds back.
    // Clearing it there means a run cut short earlier leaves 109 set, and the restored beds make
    // the table ready for the next time 109 is set.
    return {
        {
            .className = "No25Anime1",
            .objects = {series("bed", 1, 7)},
            .stageMethods = {6},
            .sequence = {
                .trigger = "Anime1",
                .guard = {109},
                .steps = {
                    {"mo1", 1, {hide("bed1")}},
                    {"mo2", 2, {hide("bed2")}},
                    {"mo3", 3, {hide("bed3")}},
                    {"mo4", 4, {hide("bed4")}},
                    {"mo5", 5, {hide("bed5")}},
                    {"mo6", 6, {hide("bed6")}},
                    {"mo7", 7, {hide("bed7")}},
                    {"mo8", 8, {stage(6), clear(109), showEach("bed", 7)}},
                },
            },
        },
    };
}

}  // namespace

PuzzleTables room25() {
    return {
        .locks = locks(),
        .sequences = sequences(),
    };
}

}  // namespace doors::puzzle_tables
