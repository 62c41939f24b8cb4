#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace gloomers {

struct SoundRecipe;

/// Synthesises recipes on a thread of its own, so that no frame waits for one.
class SampleBaker {
public:
    using Recipe = std::shared_ptr<const SoundRecipe>;

    struct Baked {
        Recipe recipe;
        std::vector<std::int16_t> samples;
    };

    void Add(Recipe recipe);
    /// Moves a recipe that is still waiting to the front.
    void Hurry(const Recipe& recipe);
    /// What was finished since the last call.
    std::vector<Baked> Collect();
    void WaitUntilIdle();

private:
    void Work(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<Recipe> waiting;
    std::vector<Baked> finished;
    bool busy = false;
    /// Last, so that it starts after and stops before everything that it uses.
    std::jthread worker{[this](const std::stop_token& stop) { Work(stop); }};
};

} // namespace gloomers
