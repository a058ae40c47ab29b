/*
 * Supplies room 30's data: three combination locks with three dials each, and two flag-driven
 * animations, one that removes beds and one that makes an object appear.
 */
#include "puzzles/tables/tables.h"

// clang-format off
namespace doors::puzzle_tables {
namespace {

using namespace rule;

// The bands differ per lock and include their top value: the second allows 0 to 8, and its code 7,
// 4, 8 ends on 8.
std::vector<LockTable> locks() {
    // The first lock also needs flag 110 and the third flag 111.
    return {
        {
            .className = "No30box1Answer",
            .dials = dials(3, {0, 6}),
            .combination = {2, 1, 4},
            .guard = {110},
            .success = {sound(4), stage(4)},
        },
        {
            .className = "No30box2Answer",
            .dials = dials(3, {0, 8}),
            .combination = {7, 4, 8},
            .success = {sound(4), stage(26)},
        },
        {
            .className = "No30box3Answer",
            .dials = dials(3, {0, 9}),
            .combination = {2, 7, 9},
            .guard = {111},
            .success = {sound(4), stage(51)},
        },
    };
}

// Neither run has an opening, so nothing changes before the first step, at 1 in one and at 3 in
// the other.
std::vector<SequenceTable> sequences() {
    // The first run needs flag 122 and closes at 5.5 with stage 20; the second needs 119 and
    // closes at 4 with stage 31. Each clears its flag along with the stage change, so another run
    // needs the flag set again.
    return {
        {
            .className = "No30Anime1",
            .objects = {series("bed", 1, 3)},
            .stageMethods = {20},
            .sequence = {
                .trigger = "Anime1",
                .guard = {122},
                .steps = {
                    {"mo1", 1,   {hide("bed1")}},
                    {"mo2", 2.5, {hide("bed2")}},
                    {"mo3", 4,   {hide("bed3")}},
                    {"mo4", 5.5, {stage(20), clear(122)}},
                },
            },
        },
        // The only step that shows an object instead of hiding one.
        {
            .className = "No30Anime2",
            .objects = {"Kemuri"},
            .stageMethods = {31},
            .sequence = {
                .trigger = "Anime2",
                .guard = {119},
                .steps = {
                    {"mo1", 3, {show("Kemuri")}},
                    {"mo2", 4, {stage(31), clear(119)}},
                },
            },
        },
    };
}

}  // namespace

PuzzleTables room30() {
    return {
        .locks = locks(),
        .sequences = sequences(),
    };
}

}  // namespace doors::puzzle_tables
