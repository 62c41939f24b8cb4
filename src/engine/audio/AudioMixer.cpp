/*
 * Stores a decibel setting for two groups and turns it into an amplitude factor, which AudioSystem
 * multiplies into its voices.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/scene/World.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace gloomers {
namespace {

bool IsMusic(std::string_view group) {
    if (group != "Music" && group != "SoundFx")
        throw std::invalid_argument("The mixer has no group \"" + std::string(group) + "\"");
    return group == "Music";
}

} // namespace

AudioMixer& AudioMixer::Get() {
    return World::Current().Slot<AudioMixer>();
}

void AudioMixer::SetVolume(std::string_view group, float decibels) {
    (IsMusic(group) ? musicDecibels : soundFxDecibels) = decibels;
}

float AudioMixer::Volume(std::string_view group) const {
    return IsMusic(group) ? musicDecibels : soundFxDecibels;
}

float AudioMixer::Gain(MixerGroup group) const {
    if (group == MixerGroup::Master)
        return 1;
    const float decibels = group == MixerGroup::Music ? musicDecibels : soundFxDecibels;
    // Twenty decibels are a factor of ten in amplitude, so -20 gives 0.1. At -80 or below the
    // result is exactly 0, where the formula would still give 0.0001.
    return decibels <= silentDecibels ? 0 : std::pow(10.0f, decibels / 20);
}

} // namespace gloomers
