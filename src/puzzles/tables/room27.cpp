/*
 * Supplies room 27's data: four combination locks and one animation that plays a single time. The
 * animation marks itself as played when it starts, and sets a second flag in the same moment.
 */
#include "puzzles/tables/tables.h"

// clang-format off
namespace doors::puzzle_tables {
namespace {

using namespace rule;

// Bands include both ends: the second lock allows 0 to 5, and its code 3, 2, 5 uses the top value.
// The third lock needs flag 86 as well as its six digits, the fourth needs 104.
std::vector<LockTable> locks() {
    return {
        {
            .className = "No27box1Answer",
            .dials = dials(3, {0, 9}),
            .combination = {8, 3, 2},
            .success = {sound(4), stage(4)},
        },
        {
            .className = "No27box2Answer",
            .dials = dials(3, {0, 5}),
            .combination = {3, 2, 5},
            .success = {sound(4), stage(17)},
        },
        {
            .className = "No27box3Answer",
            .dials = dials(6, {0, 9}),
            .combination = {9, 2, 3, 8, 9, 6},
            .guard = {86},
            .success = {sound(4), stage(68)},
        },
        {
            .className = "No27box4Answer",
            .dials = dials(4, {0, 9}),
            .combination = {6, 5, 3, 9},
            .guard = {104},
            .success = {sound(4), stage(92)},
        },
    };
}

// Flag 120 is the one that stops a repeat: the guard wants it unset and the opening sets it. Flag
// 107 is set beside it but not tested in these tables.
std::vector<SequenceTable> sequences() {
    // Stage 80 is shown first and 81 last, at 5, after the boxes go at 1, 2.5 and 4. They stay
    // hidden, as the guard lets no second run through.
    return {
        {
            .className = "No27Amime1",
            .objects = {series("Box", 1, 3)},
            .stageMethods = {80, 81},
            .sequence = {
                .trigger = "Amime1",
                .guard = {no(120)},
                .opening = {set(120), set(107), stage(80), sound(140), sound(53)},
                .steps = {
                    {"mo1", 1,   {hide("Box1")}},
                    {"mo2", 2.5, {hide("Box2")}},
                    {"mo3", 4,   {hide("Box3")}},
                    {"mo4", 5,   {stage(81)}},
                },
            },
        },
    };
}

}  // namespace

PuzzleTables room27() {
    return {
        .locks = locks(),
        .sequences = sequences(),
    };
}

}  // namespace doors::puzzle_tables
