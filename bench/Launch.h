#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace gloomers {

/// Starts the real program on `scene`, again and again, under the offscreen video driver, and times each run from its
/// start until the first frame of the scene is on the screen: what a player waits for. The runs share a data folder,
/// as one player's launches do; the first one, which finds nothing cached, is left out and reported as `first_ms`.
void MeasureLaunch(benchmark::State& state, const std::string& scene);

} // namespace gloomers
