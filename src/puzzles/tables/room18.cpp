/*
 * Describes the four locks and five timed sequences of room 18 as plain data. room18() passes them
 * on to puzzlesOf(). Stages and flags are numbered separately: stage(115) in the last lock has
 * nothing to do with set(115) in the first sequence.
 */
#include "puzzles/tables/tables.h"

// clang-format off
namespace doors::puzzle_tables {
namespace {

using namespace rule;

// No lock here has a guard, so the code alone decides, and the right one succeeds each time it is
// entered. All the dials run from 0 to 9, so every lock needs at least ten pictures and one
// boxButton entry per dial. From the start, 4, 6, 2, 5 takes 17 taps, and a tap too many on a dial
// costs a whole round of ten.
std::vector<LockTable> locks() {
    return {
        {
            .className = "No18box1Answer",
            .dials = dials(4, {0, 9}),
            .combination = {4, 6, 2, 5},
            .success = {sound(4), stage(25)},
        },
        {
            .className = "No18box2Answer",
            .dials = dials(3, {0, 9}),
            .combination = {3, 4, 9},
            .success = {sound(4), stage(31)},
        },
        {
            .className = "No18box3Answer",
            .dials = dials(6, {0, 9}),
            .combination = {4, 9, 8, 5, 2, 4},
            .success = {sound(4), stage(72)},
        },
        {
            .className = "No18box4Answer",
            .dials = dials(6, {0, 9}),
            .combination = {3, 5, 7, 0, 1, 8},
            .success = {sound(4), stage(115)},
        },
    };
}

// In No18Amime1 the pictures go 1.5 seconds apart, from Pic1 at 2 to Pic12 at 18.5, and stage 12
// follows at 20. As each delay counts from the trigger, a step put in between does not move the
// later ones; their delays have to be changed too. The opening clears flag 16, which the guard
// needs, so a second trigger does nothing. No18Amime4 gets the same result by setting flag 132.
// No18Amime2 and No18Amime3 have no guard and start on every trigger, while No18Amime5 leaves its
// flags 15 and 84 as they are.
std::vector<SequenceTable> sequences() {
    return {
        {
            .className = "No18Amime1",
            .objects = {series("Pic", 1, 12), "Waku6"},
            .stageMethods = {11, 12},
            .sequence = {
                .trigger = "Amime1",
                .guard = {16, 85, 107},
                .opening = {stage(11), sound(61), sound(62), set(115), set(26), clear(16), hideFrame(6)},
                .steps = {
                    {"mo1", 2,     {hide("Pic1")}},
                    {"mo2", 3.5,   {hide("Pic2")}},
                    {"mo3", 5,     {hide("Pic3")}},
                    {"mo4", 6.5,   {hide("Pic4")}},
                    {"mo5", 8,     {hide("Pic5")}},
                    {"mo6", 9.5,   {hide("Pic6")}},
                    {"mo7", 11,    {hide("Pic7")}},
                    {"mo8", 12.5,  {hide("Pic8")}},
                    {"mo9", 14,    {hide("Pic9")}},
                    {"mo10", 15.5, {hide("Pic10")}},
                    {"mo11", 17,   {hide("Pic11")}},
                    {"mo12", 18.5, {hide("Pic12")}},
                    {"mo13", 20,   {stage(12)}},
                },
            },
        },
        {
            .className = "No18Amime2",
            .objects = {series("Pic", 1, 3)},
            .stageMethods = {57, 58},
            .sequence = {
                .trigger = "Amime2",
                .opening = {stage(57), sound(65), sound(66)},
                .steps = {
                    {"mo1", 3, {hide("Pic1")}},
                    {"mo2", 6, {hide("Pic2")}},
                    {"mo3", 8, {hide("Pic3")}},
                    {"mo4", 9, {stage(58)}},
                },
            },
        },
        {
            .className = "No18Amime3",
            .objects = {series("Pic", 1, 8)},
            .stageMethods = {74, 77},
            .sequence = {
                .trigger = "Amime1",
                .opening = {stage(77), sound(70)},
                .steps = {
                    {"mo1", 1, {hide("Pic1")}},
                    {"mo2", 2, {hide("Pic2")}},
                    {"mo3", 3, {hide("Pic3")}},
                    {"mo4", 4, {hide("Pic4")}},
                    {"mo5", 5, {hide("Pic5")}},
                    {"mo6", 6, {hide("Pic6")}},
                    {"mo7", 7, {hide("Pic7")}},
                    {"mo8", 8, {hide("Pic8")}},
                    {"mo9", 9, {stage(74)}},
                },
            },
        },
        {
            .className = "No18Amime4",
            .stageMethods = {104, 105},
            .sequence = {
                .trigger = "Amime1",
                .guard = {13, 82, no(132)},
                .opening = {stage(105), sound(72), set(132)},
                .steps = {
                    {"mo1", 5, {stage(104)}},
                },
            },
        },
        {
            .className = "No18Amime5",
            .objects = {series("Pic", 1, 3)},
            .stageMethods = {119, 120},
            .sequence = {
                .trigger = "Amime5",
                .guard = {15, 84},
                .opening = {stage(120), sound(73), sound(4), sound(74)},
                .steps = {
                    {"mo1", 2, {hide("Pic1")}},
                    {"mo2", 4, {hide("Pic2")}},
                    {"mo3", 6, {hide("Pic3")}},
                    {"mo4", 8, {stage(119)}},
                },
            },
        },
    };
}

}  // namespace

// The order of the sequences is also the order in which timedPuzzlesOf() lists them, with the
// triggers Amime1, Amime2, Amime1, Amime1 and Amime5.
PuzzleTables room18() {
    return {
        .locks = locks(),
        .sequences = sequences(),
    };
}

}  // namespace doors::puzzle_tables
