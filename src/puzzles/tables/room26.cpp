/*
 * Supplies room 26's data: six combination locks, one of them with uneven dial bands, and two
 * animations that run once. Each animation is let in by a flag, hides its objects one by one, and
 * in its last step shows a stage, clears the flag and removes itself.
 */
#include "puzzles/tables/tables.h"

// clang-format off
namespace doors::puzzle_tables {
namespace {

using namespace rule;

// The eight-dial lock has just two values per dial, 0 and 1, so its code 1, 1, 0, 0, 0, 1, 1, 0 is
// a row of on and off settings.
std::vector<LockTable> locks() {
    // In No26kinkoAnswer the code holds picture numbers, not positions within a band. The first
    // dial runs from 12 to 23, so 16 is its fifth picture; the second runs from 0 to 11, so 7 is
    // its eighth. Shifting a band means shifting its code value too. Success also sets flag 120.
    return {
        {
            .className = "No26beraAnswer",
            .dials = dials(8, {0, 1}),
            .combination = {1, 1, 0, 0, 0, 1, 1, 0},
            .guard = {115},
            .success = {sound(4), stage(17)},
        },
        {
            .className = "No26box1Answer",
            .dials = dials(4, {0, 6}),
            .combination = {5, 1, 4, 6},
            .success = {sound(4), stage(47)},
        },
        {
            .className = "No26box2Answer",
            .dials = dials(4, {0, 9}),
            .combination = {7, 3, 6, 2},
            .guard = {127},
            .success = {sound(4), stage(98)},
        },
        {
            .className = "No26box3Answer",
            .dials = dials(4, {0, 9}),
            .combination = {8, 4, 2, 6},
            .success = {sound(4), stage(102)},
        },
        {
            .className = "No26box4Answer",
            .dials = dials(5, {0, 9}),
            .combination = {2, 1, 9, 7, 5},
            .guard = {128},
            .success = {sound(4), stage(106)},
        },
        // Each dial has pictures of its own, and so a band of its own.
        {
            .className = "No26kinkoAnswer",
            .dials = {{12, 23}, {0, 11}},
            .combination = {16, 7},
            .success = {sound(4), set(120), stage(60)},
            .tapSound = 36,
        },
    };
}

// The objects here are called mo1, mo2 and so on, so the steps go by m1, m2 instead; in
// hide("mo1") the name is an object, not a step.
std::vector<SequenceTable> sequences() {
    // The first run needs flag 122 and closes at 5 with stage 63; the second needs 124 and closes
    // at 9 with stage 67. The hidden objects aren't shown again, since no second run follows.
    // destroySelf() stands last, behind the stage change and the clearing that still have to be
    // done.
    return {
        // Both sequences destroy themselves, so arming them again does nothing.
        {
            .className = "No26Amime1",
            .objects = {series("mo", 1, 4)},
            .sequence = {
                .trigger = "Amime1",
                .guard = {122},
                .steps = {
                    {"m1", 1, {hide("mo1")}},
                    {"m2", 2, {hide("mo2")}},
                    {"m3", 3, {hide("mo3")}},
                    {"m4", 4, {hide("mo4")}},
                    {"m5", 5, {stage(63), clear(122), destroySelf()}},
                },
            },
        },
        {
            .className = "No26Anime2",
            .objects = {series("mo", 1, 8)},
            .sequence = {
                .trigger = "Amime2",
                .guard = {124},
                .steps = {
                    {"m1", 1, {hide("mo1")}},
                    {"m2", 2, {hide("mo2")}},
                    {"m3", 3, {hide("mo3")}},
                    {"m4", 4, {hide("mo4")}},
                    {"m5", 5, {hide("mo5")}},
                    {"m6", 6, {hide("mo6")}},
                    {"m7", 7, {hide("mo7")}},
                    {"m8", 8, {hide("mo8")}},
                    {"m9", 9, {stage(67), clear(124), destroySelf()}},
                },
            },
        },
    };
}

}  // namespace

PuzzleTables room26() {
    return {
        .locks = locks(),
        .sequences = sequences(),
    };
}

}  // namespace doors::puzzle_tables
