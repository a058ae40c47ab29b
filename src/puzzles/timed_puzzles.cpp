/*
 * Both constructors only declare what a table needs (objects, stage methods, public and private
 * handlers) to the RuleComponent base; they schedule nothing themselves, and neither class adds a
 * field of its own.
 */
#include "puzzles/timed_puzzles.h"

namespace doors {

RevealSequence::RevealSequence(int room, const SequenceTable& table) : RuleComponent(room) {
    objectField("PanelRooms");
    objectFields(table.objects);
    for (const int stage : table.stageMethods) stageMethod(stage);
    publicHandlers({table.sequence.triggerHandler()});
    privateHandlers(table.sequence.stepHandlers());
}

StageHop::StageHop(int room, const StageHopTable& table) : RuleComponent(room) {
    objectField("PanelRooms");
    for (const int stage : table.stageMethods) stageMethod(stage);
    publicHandlers(table.taps);
    privateHandlers(table.delayed);
}

}  // namespace doors
