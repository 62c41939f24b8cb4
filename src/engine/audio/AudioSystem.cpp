/*
 * Once a frame Update ages the sounds of all listed sources, then turns the audible ones into
 * voices, sorts them and hands the best to the device. FollowListener has to run before AddVoices,
 * which measures distance and direction from the ear it stores. Sources and listeners enter the
 * lists by themselves, from their own methods.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace gloomers {
namespace {

// This is 60 decibels below full amplitude. Sounds under either limit get no voice in that frame,
// but their time still advances.
constexpr float FaintestGain = 0.001f;
constexpr float LowestPitch = 0.01f;

template <class Filter>
Ref<Filter> EnabledFilter(const AudioListener& listener) {
    const Ref<Filter> filter = listener.GetComponent<Filter>();
    return filter && filter->IsEnabled() ? filter : nullptr;
}

} // namespace

AudioSystem::AudioSystem(World& world) {
    world.On(Phase::Audio, [this] { Update(); });
}

AudioSystem& AudioSystem::Get() {
    return World::Current().Slot<AudioSystem>();
}

void AudioSystem::OpenDevice() {
    device = AudioDevice::OpenDefault();
    if (!device)
        Log::Warning("No sound card: playing in silence");
}

void AudioSystem::Prepare(const AudioClip& clip) {
    if (device)
        device->Prepare(clip.Recipe());
}

void AudioSystem::Update() {
    // Drops the references that have become null, since the loop below dereferences each one.
    std::erase_if(sources, [](const auto& source) { return !source; });
    const ListenerEffects effects = FollowListener();
    std::vector<Voice> voices;
    if (!World::Current().IsPaused()) {
        for (const auto& source : sources) {
            // Time advances before the device and mute checks, so a silent sound keeps its place,
            // and one that ends now yields no voice.
            source->Advance(Time::UnscaledDelta());
            if (device && source->IsPlaying() && !source->mute)
                AddVoices(*source, voices);
        }
    }
    if (!device)
        return;
    // Among equally loud sounds the older has died down more.
    std::ranges::sort(voices, std::greater{},
                      [](const Voice& voice) { return std::tuple(-voice.priority, voice.gain, voice.id); });
    // The sort puts low priority numbers first, then high gain, then high id, so the cut takes the
    // least important voices.
    voices.resize(std::min(voices.size(), AudioDevice::voiceCount));
    // Also called with an empty list, as while the World is paused, so that the device stops what
    // it was playing.
    device->Play(voices, effects);
}

ListenerEffects AudioSystem::FollowListener() {
    ListenerEffects effects;
    if (listeners.empty())
        return effects;
    const AudioListener& listener = *listeners.back();
    earPosition = listener.GetTransform().Position();
    earRotation = listener.GetTransform().Rotation();
    if (const auto lowPass = EnabledFilter<AudioLowPassFilter>(listener))
        effects.lowPassCutoff = lowPass->cutoffFrequency;
    if (const auto highPass = EnabledFilter<AudioHighPassFilter>(listener))
        effects.highPassCutoff = highPass->cutoffFrequency;
    if (const auto reverb = EnabledFilter<AudioReverbFilter>(listener))
        effects.reverb = reverb->preset;
    return effects;
}

void AudioSystem::AddVoices(AudioSource& source, std::vector<Voice>& voices) const {
    constexpr float headRadius = 2; // nearer than this, a sound loses its direction
    // The conjugate of a unit quaternion is its inverse, so this turns the offset into the ear's
    // own axes, with x to the right.
    const Vec3 offset = glm::conjugate(earRotation) * (source.GetTransform().Position() - earPosition);
    const float distance = glm::length(offset);
    const float blend = Math::Clamp01(source.spatialBlend);
    // A sound 1 to the right pans by 0.5, and one 2 or more exactly to the right by 1. The lower
    // bound also avoids dividing by zero at the ear itself. A spread of 90 halves the result.
    const float side = offset.x / std::max(distance, headRadius) * Math::Clamp01(1 - source.spread / 180);
    const float gain =
        source.volume * AudioMixer::Get().Gain(source.output) * Math::Lerp(1, source.Attenuation(distance), blend);

    Voice voice;
    voice.priority = source.priority;
    voice.pitch = source.pitch * Math::Lerp(1, DopplerFactor(source, distance), blend);
    voice.pan = Math::Clamp(Math::Lerp(source.stereoPan, side, blend), -1, 1);
    voice.filtered = !source.bypassEffects && !source.bypassListenerEffects;
    voice.reverb = voice.filtered && !source.bypassReverbZones ? Math::Clamp01(source.reverbZoneMix) : 0;
    // One Voice is reused for all playbacks: what the source determines is set above, and the loop
    // overwrites the rest before each copy.
    for (const AudioSource::Playback& playback : source.playbacks) {
        voice.id = playback.id;
        voice.recipe = playback.clip.Recipe();
        voice.time = playback.time;
        voice.loop = source.loop && !playback.oneShot;
        voice.gain = gain * playback.volumeScale;
        if (voice.gain >= FaintestGain && voice.pitch >= LowestPitch)
            voices.push_back(voice);
    }
}

float AudioSystem::DopplerFactor(AudioSource& source, float distance) {
    constexpr float speedOfSound = 343;
    constexpr float fastestMover = 60; // anything faster was put there, not moved
    constexpr float smoothing = 0.2f;
    // Overwrites the stored distance, so this must run once per source and frame; a second call
    // would measure no movement.
    const float before = std::exchange(source.lastDistance, distance);
    // `lastDistance` starts at -1, which marks a source that has not been measured yet and gives
    // it no speed.
    const float speed = before >= 0 && Time::UnscaledDelta() > 0 ? (distance - before) / Time::UnscaledDelta() : 0;
    source.recedingSpeed = Math::Lerp(source.recedingSpeed, std::abs(speed) < fastestMover ? speed : 0, smoothing);
    // Receding at 34.3 with a level of 1 gives 343 / 377.3, about 0.91. The stored speed stays
    // below 60 and the level at most 5, so the divisor stays above 43 even for a fast approach.
    return speedOfSound / (speedOfSound + source.recedingSpeed * Math::Clamp(source.dopplerLevel, 0, 5));
}

} // namespace gloomers
