#pragma once

#include <functional>
#include <vector>

#include "engine/component.h"

namespace doors {

/// The game clock and all work that waits on it. Work is dropped when its owner is destroyed.
class Schedule {
public:
    /// Seconds of game time, as of the start of this frame.
    double now() const { return now_; }
    /// The length of this frame in seconds.
    float frameTime() const { return frameTime_; }

    void callLater(Component& owner, float delay, std::function<void()> action);
    bool hasDelayedCalls() const;
    void startRoutine(Component& owner, std::function<bool()> step);
    void atEndOfFrame(Component& owner, std::function<void()> action);

    /// Moves an object to a local position, easing out, from wherever it is when the delay is over. With
    /// no duration and no delay it is there at once. A move that begins replaces the one under way.
    void moveTo(SceneObject& object, Vec2 target, float duration, float delay = 0);

private:
    friend class World;

    struct DelayedCall {
        Ref<Component> owner;
        double due;
        std::function<void()> action;
    };
    struct Routine {
        Ref<Component> owner;
        std::function<bool()> step;
    };
    struct Move {
        Ref<SceneObject> object;
        Vec2 from;
        Vec2 to;
        double start;
        float duration;
        bool begun = false;
    };

    void advance(double seconds);
    void runDelayedCalls();
    void runMoves();
    void begin(Move& move);
    void runRoutines();
    void runEndOfFrame();
    static void step(Routine& routine);

    double now_ = 0;
    float frameTime_ = 0;
    /// Ordered by due time, then by request.
    std::vector<DelayedCall> delayedCalls_;
    std::vector<Routine> routines_;
    /// Routines that have had their step of this frame by being started in it.
    std::vector<Routine> newRoutines_;
    std::vector<Routine> endOfFrame_;
    std::vector<Move> moves_;
};

}  // namespace doors
