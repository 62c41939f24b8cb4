#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace gloomers {

/// How a positional sound fades between `minDistance` and `maxDistance`.
enum class AudioRolloff {
    Logarithmic, ///< As in nature; it stops fading at the far end.
    Linear,
    Custom ///< As in nature near by, but silent at the far end.
};

/// Plays its clip, and any number of one-shots beside it. Settings apply at once to what is playing. Sounds follow
/// real time, with or without a device, and stop when the source is disabled.
class AudioSource : public Component {
public:
    AudioClip clip;
    MixerGroup output = MixerGroup::SoundFx;
    bool playOnAwake = false; ///< Plays each time it is enabled.
    bool loop = false;
    bool mute = false;
    float volume = 1;
    float pitch = 1;
    /// From 0, the last to lose its voice, to 255. Among equals the least audible goes.
    int priority = 128;

    /// 0 is flat, 1 is wholly at the object's place.
    float spatialBlend = 0;
    float stereoPan = 0; ///< -1 left to 1 right, for the flat share.
    AudioRolloff rolloffMode = AudioRolloff::Custom;
    float minDistance = 1;
    float maxDistance = 500;
    float spread = 0; ///< Degrees; at 180 the sound has no direction.
    float dopplerLevel = 0;

    // Either of the first two keeps the sound from the listener's filters.
    bool bypassEffects = false;
    bool bypassListenerEffects = false;
    bool bypassReverbZones = false;
    float reverbZoneMix = 1;

    /// Plays `clip` from its start.
    void Play();
    void PlayOneShot(const AudioClip& shot, float volumeScale = 1);
    // These three act on the one-shots too.
    void Pause() { paused = true; }
    void UnPause() { paused = false; }
    void Stop() { playbacks.clear(); }

    bool IsPlaying() const { return !paused && !playbacks.empty(); }
    /// Seconds into the clip that Play started; zero once it is over.
    float PlaybackTime() const;
    /// The factor by which a positional sound is quieter at that distance.
    float Attenuation(float distance) const;

    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    friend class AudioSystem;

    struct Playback {
        std::uint64_t id = 0;
        AudioClip clip;
        bool oneShot = false;
        float volumeScale = 1;
        float time = 0;
        bool begun = false;
    };

    void Start(const AudioClip& sound, bool oneShot, float volumeScale);
    void Advance(float seconds);

    std::vector<Playback> playbacks;
    bool paused = false;
    bool listed = false;
    float lastDistance = -1;
    float recedingSpeed = 0;
};

} // namespace gloomers
