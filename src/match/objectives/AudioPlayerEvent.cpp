/*
 * Subscribes to the match driver's sound event on creation, and plays each clip that arrives on
 * its one AudioSource.
 */
#include "match/objectives/AudioPlayerEvent.h"

#include "engine/audio/AudioSource.h"
#include "match/driver/GameManager.h"

#include <utility>

namespace gloomers {

void AudioPlayerEvent::OnCreate() {
    Vandor::GameManager::Ins().onPlayEventSound.Add(this, &AudioPlayerEvent::PlaySound);
}

void AudioPlayerEvent::PlaySound(AudioClip clip) {
    audioSource->clip = std::move(clip);
    audioSource->Play();
}

} // namespace gloomers
