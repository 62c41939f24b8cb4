#pragma once

#include <string_view>

namespace gloomers {

enum class MixerGroup { Master, Music, SoundFx };

/// The volumes of the groups that sources play into. `Master` has none of its own.
class AudioMixer {
public:
    static constexpr float silentDecibels = -80;

    /// The current World's mixer.
    static AudioMixer& Get();

    /// `group` is "Music" or "SoundFx"; any other name throws.
    void SetVolume(std::string_view group, float decibels);
    float Volume(std::string_view group) const;
    /// As a factor on the amplitude.
    float Gain(MixerGroup group) const;

private:
    float musicDecibels = 0;
    float soundFxDecibels = 0;
};

} // namespace gloomers
