#include "explore/behaviour.h"

namespace doors {

const Trace& Behaviour::under(const Flags& flags) {
    std::size_t node = 0;
    std::size_t depth = 0;
    for (; nodes_[node].flag >= 0; ++depth) node = nodes_[node].next[flags[nodes_[node].flag]];
    if (nodes_[node].trace) return *nodes_[node].trace;

    // The code is deterministic, so its first `depth` reads are the ones that led here.
    const Trace& trace = traces_.emplace_back(observe_(flags));
    for (; depth < trace.flagsRead.size(); ++depth) {
        const int flag = trace.flagsRead[depth];
        nodes_[node] = {flag, {nodes_.size(), nodes_.size() + 1}};
        nodes_.resize(nodes_.size() + 2);
        node = nodes_[node].next[flags[flag]];
    }
    nodes_[node].trace = &trace;
    return trace;
}

}  // namespace doors
