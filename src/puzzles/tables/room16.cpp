/*
 * Describes the six locks and five timed sequences of room 16 as plain data. room16() hands them
 * to puzzlesOf(), which keeps them; DialLock then runs the locks and RevealSequence the sequences.
 * A field that an entry leaves out has the default from its struct, such as tap sound 3, wrong
 * code sound 5 and the check method "AnswerButton".
 */
#include "puzzles/tables/tables.h"

// clang-format off
namespace doors::puzzle_tables {
namespace {

using namespace rule;

// Each combination needs one value per dial, within the dial's band, or it can never be matched.
// The dials start at 0, so No16box1Answer opens after one tap each on dials 2, 6, 7 and 11. Its
// success sets flag 120, which its own guard forbids, so from then on even the right code gets the
// wrong code sound. No16box3Answer sets flag 138 but has no guard, so its code works again.
std::vector<LockTable> locks() {
    return {
        // Shows no stage: the flag opens the way for Idou12no16.
        {
            .className = "No16box1Answer",
            .dials = dials(12, {0, 1}),
            .combination = {0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 1, 0},
            .guard = {no(120)},
            .success = {sound(4), set(120)},
        },
        // Refuses from the moment that item 2 is taken in its fourth look.
        {
            .className = "No16box2Answer",
            .dials = dials(4, {0, 9}),
            .combination = {6, 2, 5, 7},
            .guard = {no(83)},
            .success = {sound(4), stage(112)},
        },
        {
            .className = "No16box3Answer",
            .dials = dials(3, {0, 9}),
            .combination = {4, 8, 3},
            .success = {sound(4), stage(147), set(138)},
            .stageMethods = {147},
        },
        {
            .className = "No16box4Answer",
            .dials = dials(3, {0, 5}),
            .combination = {5, 3, 5},
            .success = {sound(4), stage(173)},
            .stageMethods = {173},
        },
        // No dials: it opens once items 7, 4 and 10 are in place.
        {
            .className = "No16box5Answer",
            .guard = {144, 145, 146},
            .success = {stage(176), sound(4)},
            .checkMethod = "AnswerBotton",
            .stageMethods = {176},
        },
        {
            .className = "No16box6Answer",
            .dials = dials(3, {0, 9}),
            .combination = {2, 3, 5},
            .guard = {143},
            .success = {sound(4), stage(188)},
        },
    };
}

// Delays count from the trigger: in No16Amime1, bed4 goes after 4 seconds and stage 19 comes after
// 6, two seconds later. That sequence sets flag 114 in its opening, so a second trigger gets only
// sound 7; No16Anime2 blocks itself in the same way with flag 125, but has no refusal and does
// nothing. The other three need a flag to be set and clear it in their last step. Step names such
// as "mo1" may repeat, since each table becomes a component of its own. A field named in hide()
// must also be listed in objects.
std::vector<SequenceTable> sequences() {
    return {
        {
            .className = "No16Amime1",
            .objects = {series("bed", 1, 4)},
            .stageMethods = {19, 20},
            .sequence = {
                .trigger = "Amime1",
                .guard = {no(114)},
                .refusal = {sound(7)},
                .opening = {stage(20), set(114), sound(7), sound(11)},
                .steps = {
                    {"mo1", 1, {hide("bed1")}},
                    {"mo2", 2, {hide("bed2")}},
                    {"mo3", 3, {hide("bed3")}},
                    {"mo4", 4, {hide("bed4")}},
                    {"mo5", 6, {stage(19)}},
                },
            },
        },
        {
            .className = "No16Anime2",
            .objects = {series("furo", 1, 3)},
            .stageMethods = {68, 69},
            .sequence = {
                .trigger = "Amime1",
                .guard = {no(125)},
                .opening = {stage(69), sound(24), set(125)},
                .steps = {
                    {"mo1", 1, {hide("furo1")}},
                    {"mo2", 2, {hide("furo2")}},
                    {"mo3", 3, {hide("furo3")}},
                    {"mo4", 5, {stage(68)}},
                },
            },
        },
        {
            .className = "No16Anime3",
            .objects = {series("hikari", 1, 5)},
            .stageMethods = {75},
            .sequence = {
                .trigger = "Amime1",
                .guard = {128},
                .steps = {
                    {"mo1", 1,   {hide("hikari1")}},
                    {"mo2", 2,   {hide("hikari2")}},
                    {"mo3", 3,   {hide("hikari3")}},
                    {"mo4", 4,   {hide("hikari4")}},
                    {"mo5", 5,   {hide("hikari5"), sound(26)}},
                    {"mo6", 6.5, {stage(75), clear(128)}},
                },
            },
        },
        {
            .className = "No16Anime4",
            .objects = {"furo1"},
            .stageMethods = {124},
            .sequence = {
                .trigger = "Amime1",
                .guard = {133},
                .opening = {sound(28)},
                .steps = {
                    {"mo1", 1.5, {hide("furo1")}},
                    {"mo2", 3,   {stage(124), clear(133)}},
                },
            },
        },
        {
            .className = "No16Anime5",
            .objects = {series("furo", 1, 3)},
            .stageMethods = {195},
            .sequence = {
                .trigger = "Amime1",
                .guard = {153},
                .steps = {
                    {"mo1", 1, {hide("furo1")}},
                    {"mo2", 2, {hide("furo2")}},
                    {"mo3", 3, {hide("furo3")}},
                    {"mo4", 5, {stage(195), clear(153)}},
                },
            },
        },
    };
}

}  // namespace

// Every room's file has its own locks() and sequences(); the unnamed namespace keeps them apart
// when the program is linked.
PuzzleTables room16() {
    return {
        .locks = locks(),
        .sequences = sequences(),
    };
}

}  // namespace doors::puzzle_tables
