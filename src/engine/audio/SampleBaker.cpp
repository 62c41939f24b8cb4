/*
 * Turns queued recipes into 16-bit samples on a worker thread. Callers add at the back, the worker
 * takes from the front, and results gather until Collect takes them. One mutex guards both lists
 * and the busy flag.
 */
#include "engine/audio/SampleBaker.h"

#include "engine/audio/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace gloomers {

void SampleBaker::Add(Recipe recipe) {
    const std::scoped_lock lock(mutex);
    waiting.push_back(std::move(recipe));
    changed.notify_all();
}

void SampleBaker::Hurry(const Recipe& recipe) {
    const std::scoped_lock lock(mutex);
    // Shared pointers compare by address, so an equal recipe held in another object is not found.
    if (const auto place = std::ranges::find(waiting, recipe); place != waiting.end())
        std::rotate(waiting.begin(), place, place + 1);
}

std::vector<SampleBaker::Baked> SampleBaker::Collect() {
    const std::scoped_lock lock(mutex);
    return std::exchange(finished, {});
}

void SampleBaker::WaitUntilIdle() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return waiting.empty() && !busy; });
}

void SampleBaker::Work(const std::stop_token& stop) {
    constexpr float fullScale = std::numeric_limits<std::int16_t>::max();
    std::unique_lock lock(mutex);
    // A stop request also ends the wait, which then reports whether work is queued. The second
    // test lets the thread leave with recipes still waiting.
    while (changed.wait(lock, stop, [this] { return !waiting.empty(); }) && !stop.stop_requested()) {
        Baked baked{waiting.front(), {}};
        waiting.pop_front();
        // During synthesis the recipe is in neither list; this flag keeps WaitUntilIdle from
        // returning in that gap.
        busy = true;
        lock.unlock();
        for (const float sample : Synthesise(*baked.recipe))
            baked.samples.push_back(static_cast<std::int16_t>(std::lround(sample * fullScale)));
        lock.lock();
        finished.push_back(std::move(baked));
        busy = false;
        changed.notify_all();
    }
}

} // namespace gloomers
