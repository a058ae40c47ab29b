#pragma once

#include <array>
#include <deque>

#include "explore/room_lab.h"

namespace doors {

/// What one action does under any flags. The real code runs once for each way through its tests; after
/// that the answer is a walk down a tree of the flags that it read.
class Behaviour {
public:
    explicit Behaviour(std::function<Trace(const Flags&)> observe) : observe_(std::move(observe)) {}

    const Trace& under(const Flags& flags);
    /// Everything that it has been seen to do.
    const std::deque<Trace>& traces() const { return traces_; }

private:
    /// Tests a flag, or holds a trace, or is not known yet.
    struct Node {
        int flag = -1;
        std::array<std::size_t, 2> next{};
        const Trace* trace = nullptr;
    };

    std::function<Trace(const Flags&)> observe_;
    std::vector<Node> nodes_{1};
    std::deque<Trace> traces_;
};

}  // namespace doors
