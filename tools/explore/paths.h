#pragma once

#include <functional>

#include "explore/state_graph.h"

namespace doors {

/// Breadth-first searches along a graph's moves, or against them.
class Paths {
public:
    using Index = StateGraph::Index;
    using Move = StateGraph::Move;
    enum class Direction { Forwards, Backwards };

    struct Tree {
        /// The states reached, nearest first.
        std::vector<Index> order;
        std::vector<bool> reached;
        /// The move by which each was reached; null for the roots.
        std::vector<const Move*> via;
    };

    Paths(const StateGraph& graph, Direction direction);

    Tree search(const std::vector<Index>& roots, const std::function<bool(const Move&)>& allowed) const;

private:
    const std::vector<Move>& moves_;
    Index Move::*source_;
    Index Move::*target_;
    /// The moves that leave state s are sorted_[first_[s]] up to sorted_[first_[s + 1]].
    std::vector<Index> first_;
    std::vector<Index> sorted_;
};

}  // namespace doors
