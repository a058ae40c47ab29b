#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace doors {

/// Calls work(0) to work(count - 1), on the calling thread and on up to `most - 1` others, taking the
/// calls in order; returns when all are done.
void inParallel(std::size_t count, std::size_t most, const auto& work) {
    std::atomic<std::size_t> next = 0;
    const auto takeTurns = [&] {
        for (std::size_t i = next++; i < count; i = next++) work(i);
    };
    std::vector<std::jthread> others;
    while (others.size() + 1 < std::min<std::size_t>({count, std::thread::hardware_concurrency(), most})) {
        others.emplace_back(takeTurns);
    }
    takeTurns();
}

}  // namespace doors
