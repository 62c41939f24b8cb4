#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "match/base/Singleton.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace gloomers {

class AudioSource;

/// One named sound.
struct Sound {
    std::string name;
    AudioClip clip;
    float volume = 0.75f;
    float volumeVariance = 0.1f; ///< The whole width of the random factor on `volume`.
    float pitch = 1;
    float pitchVariance = 0.1f;
    bool loop = false;
    MixerGroup mixerGroup = MixerGroup::SoundFx;
    Ref<AudioSource> source; ///< Made at start-up.
};

/// Plays the game's sounds by name, and applies the player's sound switches from the launch on.
class AudioManager : public yonta_base::Singleton<AudioManager> {
public:
    AudioMixer& Musicmixer = AudioMixer::Get();
    /// The music comes first. From the fourth entry on they also form `SoundBot`.
    std::vector<Sound> sounds;
    /// The voices and screams by name.
    std::map<std::string, AudioClip, std::less<>> SoundBot;

    void OnCreate() override;

    /// From its start, with a little random variation. An unknown name is a warning.
    void Play(std::string_view name);
    void Pause(std::string_view name);

    /// Sets the mixer's "Music" to 10 dB or to silence, and leaves the stored switch alone.
    void SetMusicAudible(bool audible);
    /// The same for "SoundFx", at 0 dB.
    void SetSoundAudible(bool audible);

private:
    /// The sound's source, with a fresh volume and pitch. Empty for an unknown name.
    Ref<AudioSource> Prepare(std::string_view name);
};

} // namespace gloomers
