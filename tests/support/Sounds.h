#pragma once

#include <algorithm>
#include <cmath>
#include <span>

/// Measurements of audio samples.
namespace gloomers::Sounds {

inline float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

/// The root of the mean square.
inline float Loudness(std::span<const float> samples) {
    double sum = 0;
    for (const float sample : samples)
        sum += sample * sample;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

/// How often the wave rises through zero: the number of cycles in a plain tone.
inline int Cycles(std::span<const float> samples) {
    int cycles = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        cycles += samples[i - 1] < 0 && samples[i] >= 0 ? 1 : 0;
    return cycles;
}

/// The jump from the last sample to the first, as a multiple of the largest step just before and after it.
inline float SeamJump(std::span<const float> samples) {
    constexpr std::size_t reach = 64;
    float largest = 1e-3f;
    for (const auto side : {samples.first(reach), samples.last(reach)})
        for (std::size_t i = 1; i < reach; ++i)
            largest = std::max(largest, std::abs(side[i] - side[i - 1]));
    return std::abs(samples.front() - samples.back()) / largest;
}

} // namespace gloomers::Sounds
