/*
 * Describes the four locks and three timed sequences of room 19 as plain data, which room19()
 * passes on to puzzlesOf(). None of them asks for stage methods.
 */
#include "puzzles/tables/tables.h"

// clang-format off
namespace doors::puzzle_tables {
namespace {

using namespace rule;

// No19box1Answer needs flag 105 besides its code; the others go by the code alone. The dials of
// No19box4Answer run from 0 to 6, so its second dial is right after six taps and back at 0 after
// the seventh.
std::vector<LockTable> locks() {
    return {
        {
            .className = "No19box1Answer",
            .dials = dials(4, {0, 9}),
            .combination = {9, 1, 4, 7},
            .guard = {105},
            .success = {sound(4), stage(12)},
        },
        {
            .className = "No19box2Answer",
            .dials = dials(4, {0, 9}),
            .combination = {3, 2, 3, 4},
            .success = {sound(4), stage(15)},
        },
        {
            .className = "No19box3Answer",
            .dials = dials(6, {0, 9}),
            .combination = {7, 3, 5, 2, 8, 9},
            .success = {sound(4), stage(80)},
        },
        {
            .className = "No19box4Answer",
            .dials = dials(5, {0, 6}),
            .combination = {1, 6, 4, 3, 5},
            .success = {sound(4), stage(87)},
        },
    };
}

// Here "mo1" is a scene object and "m1" the step that hides it, whereas in rooms 16 to 18 the
// steps are called "mo1" and so on. No19Amime1 sets flag 118 and clears flag 20 in its opening,
// and either is enough to fail its guard afterwards. No19Anime2 stops itself by clearing flag 14;
// it sets flag 107 but does not test it. Each hideFrame() goes with a Waku field of the same
// number in objects.
std::vector<SequenceTable> sequences() {
    return {
        {
            .className = "No19Amime1",
            .objects = {series("mo", 1, 5), "Waku10"},
            .sequence = {
                .trigger = "Amime1",
                .guard = {20, 91, no(118)},
                .opening = {set(118), sound(83), set(30), clear(20), hideFrame(10), stage(40), sound(84)},
                .steps = {
                    {"m1", 1,   {hide("mo1")}},
                    {"m2", 2.5, {hide("mo2")}},
                    {"m3", 4,   {hide("mo3")}},
                    {"m4", 5.5, {hide("mo4")}},
                    {"m5", 7,   {sound(85), hide("mo5")}},
                    {"m6", 8,   {stage(39)}},
                },
            },
        },
        {
            .className = "No19Amime3",
            .objects = {series("mo", 1, 5)},
            .sequence = {
                .trigger = "Amime1",
                .guard = {no(125)},
                .opening = {set(125), sound(27), sound(88), stage(68)},
                .steps = {
                    {"m1", 0.5, {hide("mo1")}},
                    {"m2", 1,   {hide("mo2")}},
                    {"m3", 2,   {hide("mo3")}},
                    {"m4", 3,   {hide("mo4")}},
                    {"m5", 4,   {hide("mo5")}},
                    {"m6", 5.5, {stage(69)}},
                },
            },
        },
        {
            .className = "No19Anime2",
            .objects = {series("mo", 1, 3), "Waku4"},
            .sequence = {
                .trigger = "Amime2",
                .guard = {14, 85},
                .opening = {set(107), set(24), clear(14), sound(86), sound(87), stage(62), hideFrame(4)},
                .steps = {
                    {"m1", 1,   {hide("mo1")}},
                    {"m2", 3,   {hide("mo2")}},
                    {"m3", 5,   {hide("mo3")}},
                    {"m4", 6.5, {stage(63)}},
                },
            },
        },
    };
}

}  // namespace

// Called once, when puzzlesOf() first builds its array, so the lists are not built again for each
// lookup.
PuzzleTables room19() {
    return {
        .locks = locks(),
        .sequences = sequences(),
    };
}

}  // namespace doors::puzzle_tables
