#pragma once

#include "framework/rule_component.h"
#include "puzzles/puzzle_tables.h"

namespace doors {

/// Plays a Sequence. Every trigger that passes the guard starts a run of its own; runs may overlap.
class RevealSequence : public RuleComponent {
public:
    RevealSequence(int room, const SequenceTable& table);
};

/// Takes the player to a stage by way of another. It refuses no tap and cancels no hop.
class StageHop : public RuleComponent {
public:
    StageHop(int room, const StageHopTable& table);
};

}  // namespace doors
