/*
 * Supplies room 28's data: five combination locks, the last with a separate band for each dial,
 * and two flag-driven animations. The animations answer to the same trigger name but belong to
 * different classes and wait for different flags. Each shows its final stage and clears its flag
 * in one closing step.
 */
#include "puzzles/tables/tables.h"

// clang-format off
namespace doors::puzzle_tables {
namespace {

using namespace rule;

// The first lock works once, as it wants flag 128 unset and sets it. In the fourth, 81 appears
// twice with two meanings: flag 81 in the guard and stage 81 in the success list.
std::vector<LockTable> locks() {
    // The fifth lock's bands are four wide, so counting dials from 0, dial n starts at 4 times n.
    // The code 1, 6, 11, 14, 18, 20, 25, 29, 35 therefore means offsets 1, 2, 3, 2, 2, 0, 1, 1, 3
    // within the bands. A new code has to keep each value inside its own dial's band, or that dial
    // can never reach it.
    return {
        {
            .className = "No28box1Answer",
            .dials = dials(4, {0, 9}),
            .combination = {4, 6, 5, 1},
            .guard = {no(128)},
            .success = {sound(4), set(128), stage(18)},
        },
        {
            .className = "No28box2Answer",
            .dials = dials(4, {0, 9}),
            .combination = {2, 6, 1, 0},
            .success = {sound(4), stage(28)},
        },
        {
            .className = "No28box3Answer",
            .dials = dials(5, {0, 4}),
            .combination = {4, 2, 2, 4, 4},
            .guard = {105},
            .success = {sound(4), stage(41)},
        },
        {
            .className = "No28box4Answer",
            .dials = dials(4, {0, 9}),
            .combination = {9, 5, 2, 3},
            .guard = {81},
            .success = {sound(4), stage(81)},
        },
        // Each dial has four pictures of its own.
        {
            .className = "No28box5Answer",
            .dials = {{0, 3}, {4, 7}, {8, 11}, {12, 15}, {16, 19}, {20, 23}, {24, 27}, {28, 31}, {32, 35}},
            .combination = {1, 6, 11, 14, 18, 20, 25, 29, 35},
            .success = {sound(4), stage(93)},
        },
    };
}

// Being keyed by className, the two entries can both use "Anime1"; flags 113 and 117 decide which
// is ready to run.
std::vector<SequenceTable> sequences() {
    // The step times are offsets into the run, not gaps between steps. The first run hides bed7 at
    // 7 and bed8 at 11, a pause of 4, and closes at 16 with stage 65. The second hides a bed every
    // 0.5 up to 3.5 and closes at 4.5 with stage 74. A step inserted in the middle means moving
    // the later times by hand.
    return {
        {
            .className = "No28Anime1",
            .objects = {series("bed", 1, 11)},
            .stageMethods = {65},
            .sequence = {
                .trigger = "Anime1",
                .guard = {113},
                .steps = {
                    {"mo1", 1,   {hide("bed1")}},
                    {"mo2", 2,   {hide("bed2")}},
                    {"mo3", 3,   {hide("bed3")}},
                    {"mo4", 4,   {hide("bed4")}},
                    {"mo5", 5,   {hide("bed5")}},
                    {"mo6", 6,   {hide("bed6")}},
                    {"mo7", 7,   {hide("bed7")}},
                    {"mo8", 11,  {hide("bed8")}},
                    {"mo9", 12,  {hide("bed9")}},
                    {"mo10", 13, {hide("bed10")}},
                    {"mo11", 14, {hide("bed11")}},
                    {"mo12", 16, {stage(65), clear(113)}},
                },
            },
        },
        {
            .className = "No28Anime2",
            .objects = {series("bed", 1, 7)},
            .stageMethods = {74},
            .sequence = {
                .trigger = "Anime1",
                .guard = {117},
                .steps = {
                    {"mo1", 0.5, {hide("bed1")}},
                    {"mo2", 1,   {hide("bed2")}},
                    {"mo3", 1.5, {hide("bed3")}},
                    {"mo4", 2,   {hide("bed4")}},
                    {"mo5", 2.5, {hide("bed5")}},
                    {"mo6", 3,   {hide("bed6")}},
                    {"mo7", 3.5, {hide("bed7")}},
                    {"mo8", 4.5, {stage(74), clear(117)}},
                },
            },
        },
    };
}

}  // namespace

PuzzleTables room28() {
    return {
        .locks = locks(),
        .sequences = sequences(),
    };
}

}  // namespace doors::puzzle_tables
