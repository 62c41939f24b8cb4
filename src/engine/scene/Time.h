#pragma once

#include <chrono>
#include <cstdint>

/// The current World's time, in seconds.
namespace gloomers::Time {

/// The length of a physics step.
inline constexpr float FixedDelta = 0.02f;

/// Game time since the last frame; inside a physics step, that step's length.
float Delta();
/// The same without the time scale.
float UnscaledDelta();
/// Game time since the launch.
float Now();
/// Real time since the launch, as of this frame's start.
float RealNow();
std::chrono::system_clock::time_point Calendar();
std::uint64_t FrameCount();

/// 1 runs the game and 0 pauses it, from the next frame on.
float Scale();
void SetScale(float scale);
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

} // namespace gloomers::Time
