/*
 * Plays sounds described by a profile through one audio source on a target object. Every play
 * passes through Prepare, which finds or adds the source, copies the profile into it, swaps in a
 * given clip, picks the pitch and starts the routine for custom events. The overloads that take
 * only a profile then check the sound switch, and the others play at once. Pause, Unpause and Stop
 * touch the source alone, so the event routine keeps counting through them.
 */
#include "shooter/audio/Audio.h"

#include "engine/core/Log.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "shooter/audio/AudioProfile.h"
#include "shooter/util/GameLink.h"

namespace gloomers::Ferrox {
namespace {

/// Runs on for a second after the clip, whether or not that is stopped.
Routine InvokeCustomEvents(SharedAudioProfile profile, float length) {
    float previous = 0;
    for (float time = 0; time < length + 1;) {
        time += Time::Delta();
        const float progress = time / length;
        // The window includes its start but not its end, so neighbouring frames never raise an
        // event twice. With progress going 0.25, 0.5, 0.75, an event at 0.5 is raised in the third
        // frame. An event at 1 needs progress beyond 1, which the extra second allows.
        for (const CustomAudioEvent& event : profile->customEvents)
            if (event.location > 0 && event.location >= previous && event.location < progress)
                event.onLocate.Raise();
        previous = progress;
        co_await NextFrame{};
    }
}

} // namespace

// The remaining fields keep their defaults, so the pitch of such a sound still follows the time
// scale and varies between plays.
SharedAudioProfile AudioProfile::Flat(std::string_view clipPath, float volume) {
    auto profile = std::make_shared<AudioProfile>();
    profile->clip = AudioClip::Load(clipPath);
    profile->volume = volume;
    profile->spatialBlend = 0;
    profile->dopplerLevel = 0;
    return profile;
}

void AudioProfile::print(std::string_view message) {
    Log::Info("{}", message);
}

void Audio::Equip(Ref<SceneObject> newTarget, SharedAudioProfile profile) {
    if (audioSource || !newTarget)
        return;
    target = newTarget;
    audioSource = target->AddComponent<AudioSource>();
    Update(std::move(profile));
}

// A null profile is stored as the current one, but the source keeps its earlier settings.
void Audio::Update(SharedAudioProfile profile) {
    audioProfile = std::move(profile);
    if (!audioSource || !audioProfile)
        return;
    AudioSource& source = *audioSource;
    const AudioProfile& settings = *audioProfile;
    source.clip = settings.clip;
    source.output = settings.output;
    source.mute = settings.mute;
    source.bypassEffects = settings.bypassEffects;
    source.bypassListenerEffects = settings.bypassListenerEffects;
    source.bypassReverbZones = settings.bypassReverbZones;
    source.playOnAwake = settings.playOnAwake;
    source.loop = settings.loop;
    source.priority = settings.priority;
    source.volume = settings.volume;
    source.pitch = settings.pitch;
    source.stereoPan = settings.stereoPan;
    source.spatialBlend = settings.spatialBlend;
    source.reverbZoneMix = settings.reverbZoneMix;
    source.dopplerLevel = settings.dopplerLevel;
    source.spread = settings.spread;
    source.rolloffMode = settings.volumeRolloff;
    source.minDistance = settings.minDistance;
    source.maxDistance = settings.maxDistance;
}

bool Audio::Prepare(Ref<SceneObject> on, const SharedAudioProfile& profile, const AudioClip& clip) {
    if (!profile)
        return false;
    // Equip applies the profile only when it adds a source, so Update must follow to bring an
    // existing source up to date.
    Equip(on, profile);
    Update(profile);
    if (!audioSource)
        return false;
    // This has to come after Update, which writes the profile's own clip into the source.
    if (clip)
        audioSource->clip = clip;
    RandomizePitch();
    // The pitch must be settled by now because it sets the real duration: a 3 second clip at pitch
    // 1.5 lasts 2 seconds. The check for a positive pitch keeps the division valid.
    if (audioSource->clip && audioSource->pitch > 0 && !profile->customEvents.empty())
        World::Current().StartRoutine(InvokeCustomEvents(profile, audioSource->clip.Length() / audioSource->pitch));
    return true;
}

void Audio::Play(const SharedAudioProfile& profile) {
    // Prepare stands first in the condition, so with the sound off the source is still set up and
    // custom events are still raised.
    if (Prepare(target, profile, {}) && GameLink::IsSoundOn())
        audioSource->Play();
}

void Audio::PlayOneShot(const SharedAudioProfile& profile) {
    if (Prepare(target, profile, {}) && GameLink::IsSoundOn())
        audioSource->PlayOneShot(profile->clip);
}

void Audio::Play(const SharedAudioProfile& profile, const AudioClip& clip) {
    Play(target, profile, clip);
}

void Audio::Play(Ref<SceneObject> on, const SharedAudioProfile& profile, const AudioClip& clip) {
    if (Prepare(on, profile, clip))
        audioSource->Play();
}

void Audio::PlayOneShot(const SharedAudioProfile& profile, const AudioClip& clip) {
    PlayOneShot(target, profile, clip);
}

void Audio::PlayOneShot(Ref<SceneObject> on, const SharedAudioProfile& profile, const AudioClip& clip) {
    if (Prepare(on, profile, clip))
        audioSource->PlayOneShot(audioSource->clip);
}

void Audio::Pause() {
    if (audioSource)
        audioSource->Pause();
}

void Audio::Unpause() {
    if (audioSource)
        audioSource->UnPause();
}

void Audio::Stop() {
    if (audioSource)
        audioSource->Stop();
}

void Audio::UpdatePitch() {
    Equip(target, audioProfile);
    if (audioSource && audioProfile)
        audioSource->pitch = Time::Scale() * audioProfile->pitch;
}

void Audio::RandomizePitch() {
    if (audioSource)
        audioSource->pitch = RandomizedPitch();
}

float Audio::RandomizedPitch() const {
    if (!audioProfile)
        return 1;
    if (!audioProfile->dymaicPitch)
        return audioProfile->pitch;
    // The random share is added to the time scale before the multiplication, so slow motion does
    // not shrink it: scale 0.5, random value 0.5, factor 0.2 and pitch 1 give 0.6.
    return (Time::Scale() + Random::Value() * audioProfile->pitchFactor) * audioProfile->pitch;
}

} // namespace gloomers::Ferrox
