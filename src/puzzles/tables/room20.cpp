/*
 * Supplies the puzzle data for room 20 as plain tables: three combination locks, one timed
 * animation and one set of tappable doors. Nothing is played here; room20() gathers the three
 * lists into one PuzzleTables value and hands it back. The entries share no flags, so no puzzle in
 * these tables waits for another.
 */
#include "puzzles/tables/tables.h"

// clang-format off
namespace doors::puzzle_tables {
namespace {

using namespace rule;

// A combination has one value per dial, in dial order, and both ends of a band are legal values:
// the first lock has three dials over {0, 7} and its code 4, 7, 5 uses the top value 7. A code
// value outside its band could not be dialled.
std::vector<LockTable> locks() {
    return {
        {
            .className = "No20box1Answer",
            .dials = dials(3, {0, 7}),
            .combination = {4, 7, 5},
            .success = {stage(55), sound(4)},
            .stageMethods = {55},
        },
        {
            .className = "No20box2Answer",
            .dials = dials(6, {0, 4}),
            .combination = {2, 1, 4, 2, 3, 1},
            .success = {sound(4), stage(73)},
        },
        {
            .className = "No20box3Answer",
            .dials = dials(6, {0, 9}),
            .combination = {3, 8, 5, 2, 6, 3},
            .success = {sound(4), stage(81)},
        },
    };
}

// The count 11 stands in both series("bed", 1, 11) and showEach("bed", 11), next to one hide step
// per bed. Change them together, or a bed is left out of the run or stays hidden after it.
std::vector<SequenceTable> sequences() {
    // Stage 89 opens the run and stage 88 closes it at 9.5, when the beds hidden between 1 and 8
    // are shown again. There is no guard, so that reset is what gives a later run its beds back.
    return {
        {
            .className = "No20Amime2",
            .objects = {series("bed", 1, 11)},
            .stageMethods = {88, 89},
            .sequence = {
                .trigger = "Amime1",
                .opening = {stage(89), sound(7)},
                .steps = {
                    {"mo1", 1,    {hide("bed1")}},
                    {"mo2", 1.5,  {hide("bed2")}},
                    {"mo3", 2.5,  {hide("bed3")}},
                    {"mo4", 3,    {hide("bed4")}},
                    {"mo5", 4,    {hide("bed5")}},
                    {"mo6", 4.5,  {hide("bed6")}},
                    {"mo7", 5.5,  {hide("bed7")}},
                    {"mo8", 6,    {hide("bed8")}},
                    {"mo9", 7,    {hide("bed9")}},
                    {"mo10", 7.5, {hide("bed10")}},
                    {"mo11", 8,   {hide("bed11")}},
                    {"mo12", 9.5, {showEach("bed", 11), stage(88)}},
                },
            },
        },
    };
}

// A tap first shows a passing stage from 27 to 30, then names the stage to land on after 0.5. Go1,
// for example, shows 29 and then goes to STAGE022, the padded form of 22 in stageMethods. The four
// Modori taps differ in the passing stage but share the target STAGE021.
std::vector<StageHopTable> stageHops() {
    return {
        // The colour doors, from stage 21 onwards and back to it.
        {
            .className = "No20Amime1",
            .stageMethods = {21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32},
            .taps = {
                {"Go1", {always({stage(29), later(0.5, "STAGE022")})}},
                {"Go2", {always({stage(27), later(0.5, "STAGE023")})}},
                {"Go3", {always({stage(28), later(0.5, "STAGE024")})}},
                {"Go4", {always({stage(30), later(0.5, "STAGE025")})}},
                {"Go5", {always({stage(27), later(0.5, "STAGE026")})}},
                {"Go6", {always({stage(29), later(0.5, "STAGE031"), sound(4)})}},
                {"ModoriAKA", {always({stage(27), later(0.5, "STAGE021")})}},
                {"ModoriAO", {always({stage(28), later(0.5, "STAGE021")})}},
                {"ModoriKIIRO", {always({stage(29), later(0.5, "STAGE021")})}},
                {"ModoriMIDORI", {always({stage(30), later(0.5, "STAGE021")})}},
            },
        },
    };
}

}  // namespace

// Builds the lists anew on every call and returns them by value, so a caller's changes can't reach
// a later call.
PuzzleTables room20() {
    return {
        .locks = locks(),
        .sequences = sequences(),
        .stageHops = stageHops(),
    };
}

}  // namespace doors::puzzle_tables
