#pragma once

#include "engine/audio/AudioListener.h"
#include "engine/audio/SampleBaker.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

namespace gloomers {

/// One sound as it should be heard in this frame.
struct Voice {
    std::uint64_t id = 0; ///< The same from frame to frame, and never 0.
    SampleBaker::Recipe recipe;
    float time = 0; ///< Seconds into the clip.
    bool loop = false;
    int priority = 0;
    float gain = 1;
    float pitch = 1;
    float pan = 0;
    bool filtered = true;
    float reverb = 0;
};

struct ListenerEffects {
    float lowPassCutoff = 22000; ///< Hz.
    float highPassCutoff = 10;   ///< Hz.
    ReverbPreset reverb = ReverbPreset::Off;
};

/// The OpenAL output. There is at most one at a time.
class AudioDevice {
public:
    static constexpr std::size_t voiceCount = 32;

    /// Null when there is no sound card.
    static std::unique_ptr<AudioDevice> OpenDefault();
    /// A device whose sound is fetched with Record instead of being played. Null where OpenAL cannot do that.
    static std::unique_ptr<AudioDevice> OpenInMemory();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    void Prepare(const SampleBaker::Recipe& recipe);
    /// Blocks until everything that was prepared can be played.
    void FinishPreparing() { baker.WaitUntilIdle(); }
    /// Makes these, at most `voiceCount`, the sounds that play. One whose samples are not ready joins later.
    void Play(std::span<const Voice> voices, const ListenerEffects& effects);
    /// The next stretch of an in-memory device's output, left and right in turn, at `synthesiserRate`.
    std::vector<float> Record(float seconds);

private:
    struct Handles;

    struct Channel {
        unsigned source = 0;
        std::uint64_t voiceId = 0;
    };

    explicit AudioDevice(std::unique_ptr<Handles> opened);

    void UploadBaked();
    void SetReverb(ReverbPreset preset);
    void Start(Channel& channel, const Voice& voice, const ListenerEffects& effects);
    void Adjust(const Channel& channel, const Voice& voice, const ListenerEffects& effects) const;

    std::unique_ptr<Handles> handles;
    std::array<Channel, voiceCount> channels;
    /// OpenAL buffers; 0 while the samples are being made.
    std::map<SampleBaker::Recipe, unsigned> buffers;
    ReverbPreset reverb = ReverbPreset::Off;
    SampleBaker baker;
};

} // namespace gloomers
