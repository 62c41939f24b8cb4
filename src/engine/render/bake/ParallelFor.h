#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace gloomers {

/// Calls `work` with each index below `count`, on all cores, and returns when all calls have. `work` must not throw,
/// nor touch the World.
template <class Work>
void ParallelFor(std::size_t count, const Work& work) {
    constexpr std::size_t MaxThreads = 8;
    std::atomic<std::size_t> next = 0;
    const auto run = [&] {
        for (std::size_t index = next++; index < count; index = next++)
            work(index);
    };
    const std::size_t threadCount = std::min({count, MaxThreads, std::size_t(std::thread::hardware_concurrency())});
    std::vector<std::jthread> helpers;
    for (std::size_t i = 1; i < threadCount; ++i)
        helpers.emplace_back(run);
    run();
}

} // namespace gloomers
