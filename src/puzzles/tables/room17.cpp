/*
 * Describes the seven locks and the single timed sequence of room 17 as plain data, which room17()
 * passes on to puzzlesOf().
 */
#include "puzzles/tables/tables.h"

// clang-format off
namespace doors::puzzle_tables {
namespace {

using namespace rule;

// An empty checkMethod keeps DialLock from binding a check, so the picture cyclers need no
// combination, and their empty objects replace the default PanelRooms. No17box1Answer has the band
// {0, 11} and so needs at least 12 pictures; without flag 112, even 7, 9, 2 only plays sound 14.
// In No17box4Answer the first dial is right from the start, and the others need 2, 3 and 1 taps.
std::vector<LockTable> locks() {
    return {
        // The first three only cycle a picture; nothing reads their values.
        {
            .className = "No17JitensyaNumber",
            .objects = {},
            .dials = dials(1, {0, 4}),
            .checkMethod = "",
        },
        {
            .className = "No17MoaiNumber",
            .objects = {},
            .dials = dials(1, {0, 5}),
            .checkMethod = "",
        },
        {
            .className = "No17Objye",
            .objects = {},
            .dials = dials(1, {0, 4}),
            .checkMethod = "",
        },
        {
            .className = "No17box1Answer",
            .dials = dials(3, {0, 11}),
            .combination = {7, 9, 2},
            .guard = {112},
            .success = {sound(4), stage(28)},
            .tapSound = 52,
            .wrongCodeSound = 14,
        },
        {
            .className = "No17box2Answer",
            .dials = dials(6, {0, 1}),
            .combination = {1, 1, 0, 0, 1, 0},
            .success = {set(118), sound(4), stage(39)},
        },
        {
            .className = "No17box3Answer",
            .dials = dials(3, {0, 9}),
            .combination = {8, 4, 9},
            .success = {sound(4), stage(48)},
        },
        {
            .className = "No17box4Answer",
            .dials = dials(4, {0, 3}),
            .combination = {0, 2, 3, 1},
            .success = {sound(4), stage(72)},
        },
    };
}

// Stage 40 shows at once and stage 39 after 5 seconds. The opening sets flag 115, so a later
// trigger plays sound 7 and nothing else.
std::vector<SequenceTable> sequences() {
    return {
        {
            .className = "No17Amime1",
            .objects = {"Box1", "Box2"},
            .stageMethods = {39, 40},
            .sequence = {
                .trigger = "Amime1",
                .guard = {no(115)},
                .refusal = {sound(7)},
                .opening = {stage(40), sound(7), sound(53), set(115)},
                .steps = {
                    {"mo1", 2, {hide("Box1")}},
                    {"mo2", 4, {hide("Box2")}},
                    {"mo3", 5, {stage(39)}},
                },
            },
        },
    };
}

}  // namespace

// Stage hops are left out and stay empty, so timedPuzzlesOf() reports just the one sequence here.
PuzzleTables room17() {
    return {
        .locks = locks(),
        .sequences = sequences(),
    };
}

}  // namespace doors::puzzle_tables
