/*
 * Enabled listeners append themselves to the current World's list and leave it when disabled.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace gloomers {

void AudioListener::OnEnable() {
    AudioSystem::Get().listeners.emplace_back(this);
}

void AudioListener::OnDisable() {
    std::erase(AudioSystem::Get().listeners, this);
}

} // namespace gloomers
