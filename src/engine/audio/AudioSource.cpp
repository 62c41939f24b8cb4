/*
 * Each sound is an entry in `playbacks`, which Start appends and Advance ages until it reaches its
 * clip's length. AudioSystem calls Advance during its update and then reads the remaining entries
 * to build voices.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <utility>

namespace gloomers {

void AudioSource::Play() {
    std::erase_if(playbacks, [](const Playback& playback) { return !playback.oneShot; });
    Start(clip, false, 1);
}

void AudioSource::PlayOneShot(const AudioClip& shot, float volumeScale) {
    Start(shot, true, volumeScale);
}

float AudioSource::PlaybackTime() const {
    const auto main = std::ranges::find(playbacks, false, &Playback::oneShot);
    return main == playbacks.end() ? 0 : main->time;
}

float AudioSource::Attenuation(float distance) const {
    if (distance <= minDistance)
        return 1;
    const float linear = 1 - Math::InverseLerp(minDistance, maxDistance, distance);
    // With distances 1 and 500, a sound at 2 has a natural factor of 0.5. At 500 that is still
    // 0.002, which Custom brings to 0 by multiplying with the linear fade.
    const float natural = minDistance / std::max(minDistance, std::min(distance, maxDistance));
    switch (rolloffMode) {
    case AudioRolloff::Logarithmic:
        return natural;
    case AudioRolloff::Linear:
        return linear;
    case AudioRolloff::Custom:
        break;
    }
    return natural * linear;
}

void AudioSource::OnEnable() {
    if (playOnAwake)
        Play();
}

void AudioSource::Start(const AudioClip& sound, bool oneShot, float volumeScale) {
    if (!sound || !IsEnabled() || !GetObject().IsActiveInHierarchy())
        return;
    AudioSystem& system = AudioSystem::Get();
    playbacks.push_back({++system.lastPlaybackId, sound, oneShot, volumeScale});
    paused = false;
    // The flag stays set, so a source enters the list once however many sounds it starts.
    if (!std::exchange(listed, true))
        system.sources.emplace_back(this);
}

void AudioSource::Advance(float seconds) {
    if (paused)
        return;
    for (Playback& playback : playbacks) {
        // The frame that started it had passed by then.
        if (std::exchange(playback.begun, true))
            playback.time += seconds * std::max(pitch, 0.0f);
        // Wrapping comes before the removal below, so a loop survives it: 2.5 seconds into a clip
        // of 2 becomes 0.5.
        if (loop && !playback.oneShot)
            playback.time = std::fmod(playback.time, playback.clip.Length());
    }
    std::erase_if(playbacks, [](const Playback& playback) { return playback.time >= playback.clip.Length(); });
}

} // namespace gloomers
