/*
 * Keeps game time and runs the work waiting on it: delayed calls, routines stepped once a frame,
 * end-of-frame actions and moves. advance opens a frame by setting the clock that the run methods
 * compare with. Work holds a Ref to its owner or object, and an empty one means that it is over,
 * whether through destruction or because the code cleared it.
 */
#include "engine/schedule.h"

#include <iterator>
#include <utility>

namespace doors {
namespace {

// Frame times do not add up exactly; without slack, 60 frames of 1/60 s could fall short of a second.
constexpr double kSlack = 1e-5;

}  // namespace

void Schedule::advance(double seconds) {
    now_ += seconds;
    frameTime_ = static_cast<float>(seconds);
    std::ranges::move(newRoutines_, std::back_inserter(routines_));
    newRoutines_.clear();
}

void Schedule::callLater(Component& owner, float delay, std::function<void()> action) {
    const double due = now_ + delay;
    // After all calls with the same due time, which keeps them in the order of request.
    const auto place = std::ranges::upper_bound(delayedCalls_, due, {}, &DelayedCall::due);
    delayedCalls_.insert(place, {&owner, due, std::move(action)});
}

bool Schedule::hasDelayedCalls() const {
    // Calls of destroyed owners stay in the list until due, so they must not count here.
    return std::ranges::any_of(delayedCalls_, [](const DelayedCall& call) { return bool(call.owner); });
}

void Schedule::runDelayedCalls() {
    // Taken out first: a call that one of them asks for waits for the next frame, however short its delay.
    const auto notDue = std::ranges::upper_bound(delayedCalls_, now_ + kSlack, {}, &DelayedCall::due);
    const std::vector due(std::move_iterator(delayedCalls_.begin()), std::move_iterator(notDue));
    delayedCalls_.erase(delayedCalls_.begin(), notDue);
    for (const DelayedCall& call : due) {
        // Asked just before each call, since an earlier one may have destroyed this owner.
        if (call.owner) guarded(call.action);
    }
}

void Schedule::step(Routine& routine) {
    // Stays false unless the step returns true, so a step that does not complete ends its routine.
    bool goesOn = false;
    if (routine.owner) guarded([&] { goesOn = routine.step(); });
    if (!goesOn) routine.owner = nullptr;
}

void Schedule::startRoutine(Component& owner, std::function<bool()> firstStep) {
    Routine routine{&owner, std::move(firstStep)};
    step(routine);
    // Kept apart from routines_ until the next advance. A routine started by another would
    // otherwise grow the list while runRoutines walks it, and could be stepped twice in one frame.
    if (routine.owner) newRoutines_.push_back(std::move(routine));
}

void Schedule::runRoutines() {
    for (Routine& routine : routines_) step(routine);
    std::erase_if(routines_, [](const Routine& routine) { return !routine.owner; });
}

void Schedule::atEndOfFrame(Component& owner, std::function<void()> action) {
    // Returning false makes this a routine of a single step.
    endOfFrame_.push_back({&owner, [action = std::move(action)] { return action(), false; }});
}

void Schedule::runEndOfFrame() {
    // The list is emptied first, so actions requested by these wait for the next run.
    for (Routine& routine : std::exchange(endOfFrame_, {})) step(routine);
}

void Schedule::moveTo(SceneObject& object, Vec2 target, float duration, float delay) {
    Move move{&object, {}, target, now_ + delay, duration};
    if (delay <= 0) {
        begin(move);
        // begin has already ended the move under way, which would otherwise pull the object off
        // again.
        if (duration <= 0) return object.setPosition(target);
    }
    moves_.push_back(move);
}

void Schedule::begin(Move& move) {
    for (Move& other : moves_) {
        // Moves still waiting for their delay are left alone. The new move is not marked as begun
        // until after this loop, or it would cancel itself when it is in the list.
        if (other.begun && other.object.get() == move.object.get()) other.object = nullptr;
    }
    move.begun = true;
    move.from = move.object->position();
}

void Schedule::runMoves() {
    for (Move& move : moves_) {
        const double elapsed = now_ - move.start;
        if (!move.object || elapsed < 0) continue;
        if (!move.begun) begin(move);
        // Lands exactly on the target. A duration of 0 also ends here, before the division below.
        if (elapsed + kSlack >= move.duration) {
            move.object->setPosition(move.to);
            move.object = nullptr;
        } else {
            const auto remaining = static_cast<float>(1 - elapsed / move.duration);
            // The distance left shrinks with the square of the time left: halfway through, 0.5 *
            // 0.5 leaves a quarter of the way.
            move.object->setPosition(move.to + (move.from - move.to) * (remaining * remaining));
        }
    }
    std::erase_if(moves_, [](const Move& move) { return !move.object; });
}

}  // namespace doors
