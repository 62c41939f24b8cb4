/*
 * Gives each listed sound its own source at start-up and later finds sounds by name to play or
 * pause them. Both go through `Prepare`, which needs those sources, so `sounds` must be filled
 * before `OnCreate` runs. The music and sound switches act on the mixer and leave the single
 * sources alone.
 */
#include "match/audio/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Random.h"
#include "match/audio/SoundSwitches.h"

#include <algorithm>

namespace gloomers {
namespace {

constexpr std::size_t FirstVoice = 3;
constexpr float MusicDecibels = 10;
constexpr float SoundDecibels = 0;

// `variance` is the full width of the spread: 0.75 with a variance of 0.1 gives between 0.7125 and
// 0.7875.
float Vary(float value, float variance) {
    return value * (1 + Random::Range(-variance / 2, variance / 2));
}

} // namespace

void AudioManager::OnCreate() {
    Singleton::OnCreate();
    if (!IsInstance())
        return;
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        Sound& sound = sounds[i];
        sound.source = GetObject().AddComponent<AudioSource>();
        sound.source->clip = sound.clip;
        sound.source->loop = sound.loop;
        sound.source->output = sound.mixerGroup;
        // `emplace` keeps the first of two equal names, and the second is logged. Entries 0 to 2
        // stay out of the table but can still be played by name.
        if (i >= FirstVoice && !SoundBot.emplace(sound.name, sound.clip).second)
            Log::Error("Two sounds are named {}", sound.name);
    }
    SetMusicAudible(SoundSwitches::Load(TypeAudio::Music));
    SetSoundAudible(SoundSwitches::Load(TypeAudio::Sound));
    SoundSwitches::Load(TypeAudio::Vibrate);
}

Ref<AudioSource> AudioManager::Prepare(std::string_view name) {
    const auto sound = std::ranges::find(sounds, name, &Sound::name);
    if (sound == sounds.end()) {
        Log::Warning("Sound: {} not found!", name);
        return {};
    }
    sound->source->volume = Vary(sound->volume, sound->volumeVariance);
    sound->source->pitch = Vary(sound->pitch, sound->pitchVariance);
    return sound->source;
}

void AudioManager::Play(std::string_view name) {
    if (const Ref<AudioSource> source = Prepare(name)) {
        Log::Info("Sound: {}", name);
        source->Play();
    }
}

void AudioManager::Pause(std::string_view name) {
    if (const Ref<AudioSource> source = Prepare(name))
        source->Pause();
}

void AudioManager::SetMusicAudible(bool audible) {
    Musicmixer.SetVolume("Music", audible ? MusicDecibels : AudioMixer::silentDecibels);
}

void AudioManager::SetSoundAudible(bool audible) {
    Musicmixer.SetVolume("SoundFx", audible ? SoundDecibels : AudioMixer::silentDecibels);
}

} // namespace gloomers
