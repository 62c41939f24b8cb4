#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"

#include <memory>

namespace gloomers {
class AudioSource;
class SceneObject;
} // namespace gloomers

namespace gloomers::Ferrox {

struct AudioProfile;
using SharedAudioProfile = std::shared_ptr<AudioProfile>;

/// A sound player. It adds an audio source to its target when it first needs one, and again if that is destroyed.
/// With neither a source nor a target it does nothing.
class Audio {
public:
    SharedAudioProfile audioProfile; ///< The last one applied.
    Ref<AudioSource> audioSource;
    Ref<SceneObject> target;

    /// Does nothing while the player has a source.
    void Equip(Ref<SceneObject> newTarget, SharedAudioProfile profile);
    /// Copies the profile's settings into the source.
    void Update(SharedAudioProfile profile);

    // These two obey the game's sound switch.
    void Play(const SharedAudioProfile& profile);
    void PlayOneShot(const SharedAudioProfile& profile);

    // These always sound. A given clip stands in for the profile's.
    void Play(const SharedAudioProfile& profile, const AudioClip& clip);
    void Play(Ref<SceneObject> on, const SharedAudioProfile& profile, const AudioClip& clip = {});
    void PlayOneShot(const SharedAudioProfile& profile, const AudioClip& clip);
    void PlayOneShot(Ref<SceneObject> on, const SharedAudioProfile& profile, const AudioClip& clip = {});

    void Pause();
    void Unpause();
    void Stop();

    /// Lets the pitch follow the time scale.
    void UpdatePitch();
    void RandomizePitch();
    float RandomizedPitch() const;

private:
    /// Everything of a play but the sound itself. False when there is nothing to play on.
    bool Prepare(Ref<SceneObject> on, const SharedAudioProfile& profile, const AudioClip& clip);
};

} // namespace gloomers::Ferrox
