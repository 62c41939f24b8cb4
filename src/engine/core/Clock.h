#pragma once

#include <chrono>
#include <cstdint>

namespace gloomers {

/// A World's game, real and calendar time. It moves only when it is advanced. Game code reads it through Time.
class Clock {
public:
    using CalendarTime = std::chrono::system_clock::time_point;

    static constexpr float FixedStepLength = 0.02f;
    static constexpr float LongestFrame = 1.0f / 3;

    explicit Clock(CalendarTime launchedAt) : launchedAt(launchedAt) {}

    /// Starts a frame that comes `realSeconds` after the last.
    void Advance(double realSeconds);
    /// Enters the next physics step if one is due.
    bool BeginFixedStep();
    void EndFixedStep() { inFixedStep = false; }

    float Delta() const { return inFixedStep ? FixedStepLength : delta; }
    float UnscaledDelta() const { return unscaledDelta; }
    double Now() const { return inFixedStep ? FixedNow() : now; }
    double RealNow() const { return realNow; }
    double FixedNow() const { return static_cast<double>(fixedStepCount) * ExactFixedStep; }
    CalendarTime Calendar() const;
    std::uint64_t FrameCount() const { return frameCount; }
    std::uint64_t FixedStepCount() const { return fixedStepCount; }

    float timeScale = 1;
    int targetFrameRate = 60; ///< Frames a second; 0 or less for no limit.

private:
    static constexpr double ExactFixedStep = 0.02;

    CalendarTime launchedAt;
    double now = 0;
    double realNow = 0;
    float delta = 0;
    float unscaledDelta = 0;
    std::uint64_t frameCount = 0;
    std::uint64_t fixedStepCount = 0;
    bool inFixedStep = false;
};

} // namespace gloomers
