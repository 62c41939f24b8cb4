/*
 * Passes each call on to the clock of the World that is current at that moment, and keeps no time
 * of its own.
 */
#include "engine/scene/Time.h"

#include "engine/scene/World.h"

namespace gloomers::Time {
namespace {

// The header repeats the number so that it need not include the clock; this stops the build if the
// two part.
static_assert(FixedDelta == Clock::FixedStepLength);
constexpr float FastestScale = 100;

Clock& TheClock() {
    return World::Current().GetClock();
}

} // namespace

float Delta() {
    return TheClock().Delta();
}

float UnscaledDelta() {
    return TheClock().UnscaledDelta();
}

float Now() {
    return static_cast<float>(TheClock().Now());
}

float RealNow() {
    return static_cast<float>(TheClock().RealNow());
}

std::chrono::system_clock::time_point Calendar() {
    return TheClock().Calendar();
}

std::uint64_t FrameCount() {
    return TheClock().FrameCount();
}

float Scale() {
    return TheClock().timeScale;
}

void SetScale(float scale) {
    // -1 becomes 0 and 250 becomes 100, so game time cannot be set to run backwards.
    TheClock().timeScale = Math::Clamp(scale, 0, FastestScale);
}

int TargetFrameRate() {
    return TheClock().targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    TheClock().targetFrameRate = framesPerSecond;
}

} // namespace gloomers::Time
