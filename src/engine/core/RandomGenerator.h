#pragma once

#include "engine/core/Math.h"

#include <cstdint>

namespace gloomers {

/// A small seeded generator (SplitMix64) that gives the same numbers on every platform. Game rules draw from the
/// World's through Random; purely visual effects keep one of their own, so that drawing never changes a run.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Next();
    /// In [0, 1).
    float Value();
    float Range(float low, float high) { return low + (high - low) * Value(); }
    /// In [low, highExclusive); `low` when that is empty.
    int Range(int low, int highExclusive);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    std::uint64_t state;
};

} // namespace gloomers
