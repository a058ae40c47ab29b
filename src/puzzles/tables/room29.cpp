/*
 * Supplies room 29's data: five combination locks and two short animations. Each animation needs
 * its own flag and clears it in the last step, so one setting of the flag serves one complete run.
 */
#include "puzzles/tables/tables.h"

// clang-format off
namespace doors::puzzle_tables {
namespace {

using namespace rule;

// No29box4Answer has eleven values per dial, 0 to 10, so the 10 in 3, 10, 4, 0, 7 is a single
// dial's value and not two digits.
std::vector<LockTable> locks() {
    // In No29box2Answer the tens come from the dial's band: 1, 16, 23 stand for offsets 1, 6 and 3
    // in bands starting at 0, 10 and 20. This lock also sets flag 109 when it opens.
    return {
        {
            .className = "No29box1Answer",
            .dials = dials(4, {0, 9}),
            .combination = {4, 7, 1, 5},
            .guard = {107},
            .success = {sound(4), stage(12)},
        },
        // Each dial has ten pictures of its own.
        {
            .className = "No29box2Answer",
            .dials = {{0, 9}, {10, 19}, {20, 29}},
            .combination = {1, 16, 23},
            .success = {sound(4), stage(21), set(109)},
        },
        {
            .className = "No29box3Answer",
            .dials = dials(3, {0, 9}),
            .combination = {2, 0, 4},
            .success = {sound(4), stage(64)},
        },
        {
            .className = "No29box4Answer",
            .dials = dials(5, {0, 10}),
            .combination = {3, 10, 4, 0, 7},
            .guard = {120},
            .success = {sound(4), stage(95)},
        },
        {
            .className = "No29box5Answer",
            .dials = dials(4, {0, 9}),
            .combination = {2, 2, 1, 1},
            .success = {sound(4), stage(105)},
        },
    };
}

// Steps are named m1, m2 and so on because the mo names belong to the objects being hidden.
std::vector<SequenceTable> sequences() {
    // The first run waits for flag 115, hides its objects at 1 and 4, and shows stage 43 at 6. The
    // second waits for 126 and shows stage 91 at 4.5. Neither flag is cleared before the closing
    // step.
    return {
        {
            .className = "No29Amime1",
            .objects = {"mo1", "mo2"},
            .sequence = {
                .trigger = "Amime1",
                .guard = {115},
                .steps = {
                    {"m1", 1, {hide("mo1")}},
                    {"m2", 4, {hide("mo2")}},
                    {"m3", 6, {stage(43), clear(115)}},
                },
            },
        },
        {
            .className = "No29Amime2",
            .objects = {series("mo", 1, 3)},
            .sequence = {
                .trigger = "Anime2No46",
                .guard = {126},
                .steps = {
                    {"m1", 1,   {hide("mo1")}},
                    {"m2", 2,   {hide("mo2")}},
                    {"m3", 3,   {hide("mo3")}},
                    {"m4", 4.5, {clear(126), stage(91)}},
                },
            },
        },
    };
}

}  // namespace

PuzzleTables room29() {
    return {
        .locks = locks(),
        .sequences = sequences(),
    };
}

}  // namespace doors::puzzle_tables
