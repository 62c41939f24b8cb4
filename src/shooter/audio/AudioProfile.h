#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "shooter/audio/Audio.h"

#include <list>

namespace gloomers::Ferrox {

struct CustomAudioEvent {
    explicit CustomAudioEvent(float location = 0.5f) : location(location) {}

    /// The share of the clip after which it is raised. At 0 or less it never is.
    float location;
    Event<> onLocate;
};

/// A sound, and how it is played. Most fields are those of AudioSource.
struct AudioProfile {
    AudioClip clip;
    MixerGroup output = MixerGroup::SoundFx;
    bool mute = false;
    bool bypassEffects = false;
    bool bypassListenerEffects = false;
    bool bypassReverbZones = false;
    bool playOnAwake = false;
    bool loop = false;
    int priority = 128;
    float volume = 1;
    float pitch = 1;
    float stereoPan = 0;
    float spatialBlend = 1;
    float reverbZoneMix = 1;
    float dopplerLevel = 1;
    float spread = 0;
    AudioRolloff volumeRolloff = AudioRolloff::Custom;
    float minDistance = 1;
    float maxDistance = 500;
    /// Each play follows the time scale, and is raised by a random share of up to `pitchFactor`.
    bool dymaicPitch = true;
    float pitchFactor = 0.2f;
    std::list<CustomAudioEvent> customEvents;

    /// A sound of the player's own, which comes from no direction.
    static SharedAudioProfile Flat(std::string_view clipPath, float volume = 1);
    /// Logs the message: an action for a custom event, to see when it comes.
    static void print(std::string_view message);
};

} // namespace gloomers::Ferrox
