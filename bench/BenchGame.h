#pragma once

#include "support/TestWorld.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

namespace gloomers {

/// The booted game, for a player with a rifle who has seen every hint.
class BenchGame : public TestWorld {
public:
    BenchGame();

    /// Loads a map and runs its first frame.
    void Load(const std::string& scene);
    /// Plays until the briefing and the counts are over and the bots have spread out.
    void GetUnderWay();
    /// Runs one frame in which the player turns on the spot, fires in bursts, and cannot be killed.
    void PlayFrame();
    static bool IsMatchOver();

private:
    int frame = 0;
};

/// The timings of one case. These machines are noisy, so the case's time is their median; its `cpu_ms` is the mean
/// processor time over all threads, which barely moves with the machine's load.
class Samples {
public:
    void Time(const std::function<void()>& work);
    void Record(double seconds) { this->seconds.push_back(seconds); }
    double Median();
    /// Call it inside the loop of a case registered with RegisterCase.
    void Report(benchmark::State& state);

private:
    std::vector<double> seconds;
    double processorSeconds = 0;
};

void RegisterCase(const std::string& name, std::function<void(benchmark::State&)> run);

} // namespace gloomers
