#pragma once

namespace gloomers {

enum class TypeAudio { Music = 0, Sound = 1, Vibrate = 2 };

/// The player's three switches. The preferences store them; sound and vibration are mirrored in the live player state.
namespace SoundSwitches {

/// Whether the switch is on. One that was never stored is stored now, with its default.
bool Load(TypeAudio which);
/// Flips and stores the switch, and tells whether it is on now.
bool Toggle(TypeAudio which);

} // namespace SoundSwitches

} // namespace gloomers
