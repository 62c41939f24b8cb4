/*
 * Derives every draw from one 64-bit state that Next advances, so results repeat only for the same
 * seed and the same order of calls.
 */
#include "engine/core/RandomGenerator.h"

#include <cmath>

namespace gloomers {

std::uint64_t RandomGenerator::Next() {
    state += 0x9E3779B97F4A7C15;
    std::uint64_t mixed = state;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return mixed ^ mixed >> 31;
}

float RandomGenerator::Value() {
    // Keeps 24 bits, which a float holds exactly, so the result cannot round up to 1.
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

int RandomGenerator::Range(int low, int highExclusive) {
    if (highExclusive <= low)
        return low;
    // Widened first, because the span of two ints can exceed an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{highExclusive} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

Vec2 RandomGenerator::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * Math::Pi);
    // The square root spreads points evenly by area; without it they would crowd the centre.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vec3 RandomGenerator::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 RandomGenerator::OnUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * Math::Pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

} // namespace gloomers
