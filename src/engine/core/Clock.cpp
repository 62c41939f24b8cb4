/*
 * Keeps game time, which is capped and scaled, apart from real time, which is neither. After each
 * Advance, BeginFixedStep is called until it returns false, so that physics catches up.
 */
#include "engine/core/Clock.h"

#include <algorithm>

namespace gloomers {

void Clock::Advance(double realSeconds) {
    const double capped = std::clamp<double>(realSeconds, 0, LongestFrame);
    ++frameCount;
    unscaledDelta = static_cast<float>(capped);
    delta = unscaledDelta * timeScale;
    now += capped * timeScale;
    realNow += std::max(realSeconds, 0.0);
}

bool Clock::BeginFixedStep() {
    constexpr double roundingAllowance = 1e-6;
    // At 0.05 seconds the steps to 0.02 and 0.04 are due, but not the one to 0.06. The allowance
    // keeps rounding in the summed time from delaying a step by a frame.
    inFixedStep = FixedNow() + ExactFixedStep <= now + roundingAllowance;
    if (inFixedStep)
        ++fixedStepCount;
    return inFixedStep;
}

Clock::CalendarTime Clock::Calendar() const {
    return launchedAt + std::chrono::duration_cast<CalendarTime::duration>(std::chrono::duration<double>(realNow));
}

} // namespace gloomers
