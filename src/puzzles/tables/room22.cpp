/*
 * Supplies room 22's data: five combination locks and four timed animations, tied together by
 * numbered flags. Two of the animations set flags that two of the locks require, so those
 * animations have to be started before the locks can open. Other flags are set by the very entry
 * that tests for their absence, which limits that entry to one use. room22() returns both lists
 * together.
 */
#include "puzzles/tables/tables.h"

// clang-format off
namespace doors::puzzle_tables {
namespace {

using namespace rule;

// A plain number in a guard asks for a set flag and no() asks for an unset one. The first lock
// needs 108 unset and sets it on success, so it pays out once.
std::vector<LockTable> locks() {
    // The third lock waits for flag 124, set by No22Amime4, and the fifth for 119, set by
    // No22Amime3. Renumbering either flag means changing the lock and the animation together, or
    // the lock stays shut. The second and fourth locks have no guard.
    return {
        {
            .className = "No22box1Answer",
            .dials = dials(4, {0, 9}),
            .combination = {5, 6, 9, 3},
            .guard = {no(108)},
            .success = {stage(4), set(108), sound(4)},
        },
        {
            .className = "No22box2Answer",
            .dials = dials(4, {0, 9}),
            .combination = {5, 8, 1, 9},
            .success = {stage(13), sound(4)},
        },
        {
            .className = "No22box3Answer",
            .dials = dials(4, {0, 9}),
            .combination = {2, 8, 3, 6},
            .guard = {124},
            .success = {sound(4), stage(17)},
        },
        {
            .className = "No22box4Answer",
            .dials = dials(6, {0, 2}),
            .combination = {2, 1, 1, 2, 1, 2},
            .success = {stage(65), sound(4)},
        },
        {
            .className = "No22box5Answer",
            .dials = dials(4, {0, 9}),
            .combination = {9, 4, 3, 7},
            .guard = {119},
            .success = {stage(72), sound(4)},
        },
    };
}

// The helper around a number decides its meaning: sound(108) in the first animation has nothing to
// do with flag 108 in the first lock. The first two animations set their own blocking flag, 128 or
// 114, in the opening rather than in the last step, so a second trigger is turned away even while
// the boxes are still disappearing. They leave their boxes hidden, as they don't run again.
std::vector<SequenceTable> sequences() {
    // The two replayable animations end with showEach, which restores the boxes for the next run;
    // its count has to match the series, 4 in one and 12 in the other. Their lock flags are set at
    // the opening, so the lock is released before the run ends. No22Amime3 sets 119 at once, hides
    // boxes at 2, 4, 13 and 15, then returns to stage 85 at 16.
    return {
        {
            .className = "No22Amime1",
            .objects = {series("Box", 1, 4)},
            .stageMethods = {53, 56},
            .sequence = {
                .trigger = "Anime1",
                .guard = {12, 82, no(128)},
                .opening = {set(128), sound(108), stage(56)},
                .steps = {
                    {"mo1", 1, {hide("Box1")}},
                    {"mo2", 2, {hide("Box2")}},
                    {"mo3", 3, {hide("Box3"), sound(108)}},
                    {"mo4", 4, {hide("Box4")}},
                    {"mo5", 5, {stage(53)}},
                },
            },
        },
        {
            .className = "No22Amime2",
            .objects = {"Box1", "Box2"},
            .stageMethods = {60, 61},
            .sequence = {
                .trigger = "Anime1",
                .guard = {no(114)},
                .opening = {set(114), sound(11), stage(61)},
                .steps = {
                    {"mo1", 2, {hide("Box1")}},
                    {"mo2", 4, {hide("Box2")}},
                    {"mo3", 5, {stage(60)}},
                },
            },
        },
        // This and the next can be replayed. Each sets the flag that a lock waits for.
        {
            .className = "No22Amime3",
            .objects = {series("Box", 1, 4)},
            .stageMethods = {85, 86},
            .sequence = {
                .trigger = "Anime3",
                .guard = {113},
                .opening = {sound(112), set(119), stage(86)},
                .steps = {
                    {"mo1", 2,  {hide("Box1")}},
                    {"mo2", 4,  {hide("Box2")}},
                    {"mo3", 13, {hide("Box3")}},
                    {"mo4", 15, {hide("Box4")}},
                    {"mo5", 16, {showEach("Box", 4), stage(85)}},
                },
            },
        },
        {
            .className = "No22Amime4",
            .objects = {series("Box", 1, 12)},
            .stageMethods = {85, 87},
            .sequence = {
                .trigger = "Anime4",
                .guard = {123},
                .opening = {sound(112), set(124), stage(87)},
                .steps = {
                    {"mo1", 1,   {hide("Box1")}},
                    {"mo2", 2,   {hide("Box2")}},
                    {"mo3", 3,   {hide("Box3")}},
                    {"mo4", 4,   {hide("Box4")}},
                    {"mo5", 5,   {hide("Box5")}},
                    {"mo6", 6,   {hide("Box6")}},
                    {"mo7", 10,  {hide("Box7")}},
                    {"mo8", 11,  {hide("Box8")}},
                    {"mo9", 12,  {hide("Box9")}},
                    {"mo10", 13, {hide("Box10")}},
                    {"mo11", 14, {hide("Box11")}},
                    {"mo12", 15, {hide("Box12")}},
                    {"mo13", 16, {showEach("Box", 12), stage(85)}},
                },
            },
        },
    };
}

}  // namespace

// The hop list is not named here and so keeps its default value; a room without tappable paths
// needs no empty list of its own.
PuzzleTables room22() {
    return {
        .locks = locks(),
        .sequences = sequences(),
    };
}

}  // namespace doors::puzzle_tables
