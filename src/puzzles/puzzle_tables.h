#pragma once

#include <optional>

#include "framework/rules.h"

namespace doors {

/// A delayed call of a sequence. The delay is in seconds from the trigger, not from the step before.
struct Step {
    std::string_view name;
    float delay = 0;
    Actions actions;
};

/// A short scripted event. While the guard holds, the trigger performs the opening and schedules every step.
struct Sequence {
    /// The public method that starts it.
    std::string_view trigger;
    Guard guard;
    Actions refusal;
    Actions opening;
    std::vector<Step> steps;

    Handler triggerHandler() const;
    Handlers stepHandlers() const;
};

/// The values of one dial. It starts at the first, and goes back to it after the last.
struct Band {
    int first = 0;
    int last = 0;
};

/// A row of dials and a check. A picture cycler has no check, and a flag-only lock has no dials.
struct LockTable {
    std::string_view className;
    /// The scene object fields. boxButton and boxPicture follow them if there are dials.
    Fields objects{"PanelRooms"};
    std::vector<Band> dials;
    /// One value per dial; empty for a picture cycler.
    std::vector<int> combination;
    Guard guard;
    Actions success;
    int tapSound = 3;
    int wrongCodeSound = 5;
    /// Empty for a picture cycler.
    std::string_view checkMethod = "AnswerButton";
    /// The stages that it has public stage methods for.
    std::vector<int> stageMethods;
    /// What its success may go on to: a sequence, further public methods, and targets of delayed calls.
    std::optional<Sequence> sequence;
    Handlers handlers;
    Handlers delayed;

    /// The public method that turns a dial, counted from 1: "PushBotton1".
    static std::string tapMethod(int dial);
    /// The flags that the guard needs set.
    std::vector<int> flagsNeeded() const;
};

/// A timed reveal sequence as a component of its own.
struct SequenceTable {
    std::string_view className;
    /// The scene object fields that follow PanelRooms.
    Fields objects;
    std::vector<int> stageMethods;
    Sequence sequence;
};

/// A device whose taps show one stage at once and another a moment later.
struct StageHopTable {
    std::string_view className;
    std::vector<int> stageMethods;
    Handlers taps;
    /// Targets of delayed calls, which controls cannot call.
    Handlers delayed;
};

struct PuzzleTables {
    std::vector<LockTable> locks;
    std::vector<SequenceTable> sequences;
    std::vector<StageHopTable> stageHops;
};

/// Throws std::out_of_range for a room that does not exist.
const PuzzleTables& puzzlesOf(int room);

/// A sequence or a stage-hop device, with the public methods that set it going.
struct TimedPuzzle {
    std::string className;
    std::vector<std::string> triggers;
};

std::vector<TimedPuzzle> timedPuzzlesOf(int room);

namespace rule {

/// So many dials with the same band.
std::vector<Band> dials(int count, Band band);

}  // namespace rule
}  // namespace doors
