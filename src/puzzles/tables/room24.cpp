/*
 * Supplies room 24's data: six combination locks and one separate animation. The last two locks
 * carry a sequence of their own, which their success list starts by calling its trigger, so a
 * right code leads straight into a timed run. Three entries set a flag that their own guard wants
 * unset, and so work once.
 */
#include "puzzles/tables/tables.h"

// clang-format off
namespace doors::puzzle_tables {
namespace {

using namespace rule;

// In the last two locks the name passed to call() has to equal the trigger of the sequence in the
// same entry, "Amime2" and "Amime1"; otherwise the code is accepted but the run doesn't start.
// Sound 6 is both their wrong-code sound and part of their success, so hearing it doesn't tell the
// two results apart.
std::vector<LockTable> locks() {
    // The fifth lock, on 5, 8, 2, 3, sets 112, shows stage 104, hides the three kinko objects at
    // 1.5, 3 and 4.5 and shows stage 65 at 6. The sixth needs 125 set and 121 unset, sets 121, and
    // goes from stage 97 to 96 at 4.
    return {
        {
            .className = "No24box1Answer",
            .dials = dials(3, {0, 9}),
            .combination = {7, 7, 7},
            .guard = {85},
            .success = {sound(4), stage(13)},
        },
        {
            .className = "No24box2Answer",
            .dials = dials(3, {0, 9}),
            .combination = {5, 8, 4},
            .success = {sound(4), stage(27)},
        },
        {
            .className = "No24box3Answer",
            .dials = dials(3, {0, 9}),
            .combination = {5, 6, 4},
            .success = {sound(4), stage(49)},
        },
        {
            .className = "No24box4Answer",
            .dials = dials(4, {0, 4}),
            .combination = {4, 2, 4, 2},
            .success = {sound(4), stage(55)},
        },
        {
            .className = "No24box5Answer",
            .objects = {series("kinko", 1, 3), "PanelRooms"},
            .dials = dials(4, {0, 9}),
            .combination = {5, 8, 2, 3},
            .guard = {no(112)},
            .success = {set(112), stage(104), sound(28), sound(6), call("Amime2")},
            .wrongCodeSound = 6,
            .stageMethods = {65, 104},
            .sequence = Sequence{
                .trigger = "Amime2",
                .steps = {
                    {"mo1", 1.5, {hide("kinko1")}},
                    {"mo2", 3,   {hide("kinko2")}},
                    {"mo3", 4.5, {hide("kinko3")}},
                    {"mo4", 6,   {stage(65)}},
                },
            },
        },
        {
            .className = "No24box6Answer",
            .objects = {"bed1", "PanelRooms"},
            .dials = dials(3, {0, 9}),
            .combination = {5, 1, 2},
            .guard = {125, no(121)},
            .success = {set(121), sound(6), stage(97), call("Amime1")},
            .wrongCodeSound = 6,
            .sequence = Sequence{
                .trigger = "Amime1",
                .steps = {
                    {"mo1", 2, {hide("bed1"), sound(19)}},
                    {"mo2", 4, {stage(96)}},
                },
            },
        },
    };
}

// This trigger shares the name "Amime1" with the sixth lock's sequence; className tells the two
// apart.
std::vector<SequenceTable> sequences() {
    // The first trigger sets 115 and runs from stage 89 to 88 at 7. Later ones fail the guard and
    // get the refusal, sound 7 alone, with no stage change.
    return {
        {
            .className = "No24Amime1",
            .objects = {series("bed", 1, 3)},
            .stageMethods = {88, 89},
            .sequence = {
                .trigger = "Amime1",
                .guard = {no(115)},
                .refusal = {sound(7)},
                .opening = {stage(89), set(115), sound(7), sound(53)},
                .steps = {
                    {"mo1", 1, {hide("bed1")}},
                    {"mo2", 3, {hide("bed2")}},
                    {"mo3", 5, {hide("bed3")}},
                    {"mo4", 7, {stage(88)}},
                },
            },
        },
    };
}

}  // namespace

PuzzleTables room24() {
    return {
        .locks = locks(),
        .sequences = sequences(),
    };
}

}  // namespace doors::puzzle_tables
