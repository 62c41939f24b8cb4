#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace gloomers {

class AudioClip;
class AudioListener;
class AudioSource;
class World;

/// Moves every playing sound on once a frame and, where there is a device, hands it the most audible ones. A sound
/// without a voice runs on unheard, and gets one again when it can.
class AudioSystem {
public:
    explicit AudioSystem(World& world);
    static AudioSystem& Get();

    /// Plays through the default sound card from now on; without one the game goes on in silence.
    void OpenDevice();
    void SetDevice(std::unique_ptr<AudioDevice> opened) { device = std::move(opened); }
    /// Null while silent.
    AudioDevice* Device() const { return device.get(); }
    /// Has the clip's samples made ahead of its first use.
    void Prepare(const AudioClip& clip);

private:
    friend class AudioListener;
    friend class AudioSource;

    void Update();
    ListenerEffects FollowListener();
    void AddVoices(AudioSource& source, std::vector<Voice>& voices) const;
    static float DopplerFactor(AudioSource& source, float distance);

    std::unique_ptr<AudioDevice> device;
    std::vector<Ref<AudioSource>> sources;
    std::vector<Ref<AudioListener>> listeners;
    Vec3 earPosition{0};
    Quat earRotation{1, 0, 0, 0};
    std::uint64_t lastPlaybackId = 0;
};

} // namespace gloomers
