/*
 * Finds shortest ways through a StateGraph, along its moves or against them. The constructor
 * groups the moves by the state that they leave, so that search can read each state's moves as one
 * run. The trees point at the graph's own moves, so the graph must outlive them.
 */
#include "explore/paths.h"

#include <numeric>

namespace doors {

Paths::Paths(const StateGraph& graph, Direction direction)
    : moves_(graph.moves()),
      source_(direction == Direction::Forwards ? &Move::from : &Move::to),
      target_(direction == Direction::Forwards ? &Move::to : &Move::from),
      first_(graph.states().size() + 1),
      sorted_(moves_.size()) {
    // A counting sort. Sources 0, 0 and 2 among three states count to 2, 0, 1, 0 and sum to 2, 2,
    // 3, 3; filling from the back then leaves first_ at 0, 2, 2, 3. The extra last entry ends the
    // run of the last state.
    for (const Move& move : moves_) ++first_[move.*source_];
    std::partial_sum(first_.begin(), first_.end(), first_.begin());
    for (auto i = static_cast<Index>(moves_.size()); i-- > 0;) sorted_[--first_[moves_[i].*source_]] = i;
}

Paths::Tree Paths::search(const std::vector<Index>& roots,
                          const std::function<bool(const Move&)>& allowed) const {
    const std::size_t stateCount = first_.size() - 1;
    Tree tree{roots, std::vector<bool>(stateCount), std::vector<const Move*>(stateCount)};
    for (const Index root : roots) tree.reached[root] = true;
    // The order doubles as the queue and grows inside the loop, so it is walked by index;
    // push_back may invalidate iterators.
    for (std::size_t next = 0; next < tree.order.size(); ++next) {
        const Index state = tree.order[next];
        for (Index i = first_[state]; i < first_[state + 1]; ++i) {
            const Move& move = moves_[sorted_[i]];
            const Index target = move.*target_;
            if (tree.reached[target] || !allowed(move)) continue;
            // Marked when queued, not when taken out, so each state enters once and keeps the move
            // of its shortest way.
            tree.reached[target] = true;
            tree.via[target] = &move;
            tree.order.push_back(target);
        }
    }
    return tree;
}

}  // namespace doors
