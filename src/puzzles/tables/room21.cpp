/*
 * Supplies room 21's data: three combination locks, the last of which starts a delayed ending, and
 * a branching path walked by taps. Both the ending and the path work in two parts, an immediate
 * reaction and a named handler that follows after a delay. The names given to later() therefore
 * have to match the keys under delayed in the same entry.
 */
#include "puzzles/tables/tables.h"

// clang-format off
namespace doors::puzzle_tables {
namespace {

using namespace rule;

// The nine-dial lock also depends on flag 108, whereas the other two have no guard.
std::vector<LockTable> locks() {
    // In the third lock the right code queues go1 for 15 later. That handler lists markCleared(17)
    // ahead of saveGlobal(), so a save made in list order includes the mark. GdSave is a separate
    // handler that saves without marking anything.
    return {
        {
            .className = "No21box1Answer",
            .dials = dials(4, {0, 6}),
            .combination = {4, 3, 6, 2},
            .success = {stage(27), sound(4)},
        },
        {
            .className = "No21box2Answer",
            .dials = dials(9, {0, 2}),
            .combination = {2, 2, 1, 1, 1, 2, 2, 1, 2},
            .guard = {108},
            .success = {sound(4), stage(40)},
        },
        // Launches the rocket, which is the room's second ending. The scene changes while it still rises.
        {
            .className = "No21box3Answer",
            .objects = {"PanelRooms", "ROKET"},
            .dials = dials(3, {0, 9}),
            .combination = {2, 0, 3},
            .success = {stage(60), sound(104), sound(102), raise("ROKET", 1600, 30, 2), later(15, "go1")},
            .wrongCodeSound = 103,
            .handlers = {{"GdSave", {always({saveGlobal()})}}},
            .delayed = {{"go1", {always({markCleared(17), fade("no21ending2", 2), saveGlobal()})}}},
        },
    };
}

// Stages 6 and 7 are the passing views; the delayed handlers mo1 to mo7 pick the resting stage.
// Susumu1 shows 6 and mo2 then shows 8, and so on up to mo6 with 12. Both Modori taps lead through
// mo1 back to stage 5.
std::vector<StageHopTable> stageHops() {
    // Susumu6 splits on flag 105. While it is unset, the tap sets it and mo7 shows 13; afterwards
    // the tap runs mo1 and lands on 5. The flag is set by the tap itself, not by mo7, so it
    // already counts during the 0.5 wait.
    return {
        // A seesaw path that reaches its far end, stage 13, only once.
        {
            .className = "No21siso",
            .stageMethods = {5, 6, 7, 8, 9, 10, 11, 12, 13},
            .taps = {
                {"Susumu1", {always({sound(98), stage(6), later(0.5, "mo2")})}},
                {"Susumu2", {always({sound(98), stage(7), later(0.5, "mo3")})}},
                {"Susumu3", {always({sound(98), stage(6), later(0.5, "mo4")})}},
                {"Susumu4", {always({sound(98), stage(7), later(0.5, "mo5")})}},
                {"Susumu5", {always({sound(98), stage(7), later(0.5, "mo6")})}},
                {"Susumu6", {
                    when({no(105)}, {set(105), sound(98), stage(7), later(0.5, "mo7")}),
                    otherwise(      {sound(98), stage(7), later(0.5, "mo1")}),
                }},
                {"ModoriL", {always({sound(98), stage(6), later(0.5, "mo1")})}},
                {"ModoriR", {always({sound(98), stage(7), later(0.5, "mo1")})}},
            },
            .delayed = {
                {"mo1", {always({stage(5)})}},
                {"mo2", {always({stage(8)})}},
                {"mo3", {always({stage(9)})}},
                {"mo4", {always({stage(10)})}},
                {"mo5", {always({stage(11)})}},
                {"mo6", {always({stage(12)})}},
                {"mo7", {always({stage(13), sound(4)})}},
            },
        },
    };
}

}  // namespace

PuzzleTables room21() {
    return {
        .locks = locks(),
        .stageHops = stageHops(),
    };
}

}  // namespace doors::puzzle_tables
