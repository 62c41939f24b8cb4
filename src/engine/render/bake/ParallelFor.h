#pragma once

#include "engine/core/Quitting.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace gloomers {

/// Calls `work` with each index below `count`, on all cores, and returns when all calls have. `work` must not throw,
/// nor touch the World. The calling thread looks for a quit before the first call and after each of its own: once
/// there is one, no call begins any more, and the ones under way end before Quitting is thrown. On another thread than
/// the World's, it learns only of a quit that the World has seen.
template <class Work>
void ParallelFor(std::size_t count, const Work& work) {
    constexpr std::size_t MaxThreads = 8;
    const auto quitArrived = [] { return World::Exists() && World::Current().CheckForQuit(); };
    if (quitArrived())
        throw Quitting{};
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> stopped = false;
    const auto run = [&](bool watches) {
        for (std::size_t index = next++; index < count && !stopped; index = next++) {
            work(index);
            if (watches && quitArrived())
                stopped = true;
        }
    };
    const std::size_t threadCount = std::min({count, MaxThreads, std::size_t(std::thread::hardware_concurrency())});
    {
        std::vector<std::jthread> helpers;
        for (std::size_t i = 1; i < threadCount; ++i)
            helpers.emplace_back(run, false);
        run(true);
    }
    if (stopped)
        throw Quitting{};
}

} // namespace gloomers
