/*
 * Supplies room 23's data: three three- or four-dial combination locks and one repeatable
 * animation of twelve boxes. Two of the locks also ask for a flag that these tables don't set, so
 * the right digits alone don't open them.
 */
#include "puzzles/tables/tables.h"

// clang-format off
namespace doors::puzzle_tables {
namespace {

using namespace rule;

// The first lock needs flag 109 and the third needs 118; the second depends on its digits 3, 8, 4
// alone.
std::vector<LockTable> locks() {
    return {
        {
            .className = "No23box1Answer",
            .dials = dials(3, {0, 9}),
            .combination = {1, 5, 8},
            .guard = {109},
            .success = {stage(38), sound(4)},
        },
        {
            .className = "No23box2Answer",
            .dials = dials(3, {0, 9}),
            .combination = {3, 8, 4},
            .success = {stage(65), sound(4)},
        },
        {
            .className = "No23box3Answer",
            .dials = dials(4, {0, 9}),
            .combination = {5, 6, 7, 2},
            .guard = {118},
            .success = {sound(4), stage(88)},
        },
    };
}

// Sound 115 goes with the odd-numbered boxes, so it is heard six times, at 1, 3, 5, 7, 9 and 11. A
// box added to the run needs its own step, and the closing step has to move behind it.
std::vector<SequenceTable> sequences() {
    // Stage 48 is up while the boxes vanish; at 13 the twelve boxes come back and stage 47
    // returns. Without a guard the trigger can start the run again, which is why the boxes have to
    // be restored.
    return {
        {
            .className = "No23Amime1",
            .objects = {series("Box", 1, 12)},
            .stageMethods = {47, 48},
            .sequence = {
                .trigger = "Anime1",
                .opening = {stage(48)},
                .steps = {
                    {"mo1", 1,   {hide("Box1"), sound(115)}},
                    {"mo2", 2,   {hide("Box2")}},
                    {"mo3", 3,   {hide("Box3"), sound(115)}},
                    {"mo4", 4,   {hide("Box4")}},
                    {"mo5", 5,   {hide("Box5"), sound(115)}},
                    {"mo6", 6,   {hide("Box6")}},
                    {"mo7", 7,   {hide("Box7"), sound(115)}},
                    {"mo8", 8,   {hide("Box8")}},
                    {"mo9", 9,   {hide("Box9"), sound(115)}},
                    {"mo10", 10, {hide("Box10")}},
                    {"mo11", 11, {hide("Box11"), sound(115)}},
                    {"mo12", 12, {hide("Box12")}},
                    {"mo13", 13, {showEach("Box", 12), stage(47)}},
                },
            },
        },
    };
}

}  // namespace

PuzzleTables room23() {
    return {
        .locks = locks(),
        .sequences = sequences(),
    };
}

}  // namespace doors::puzzle_tables
