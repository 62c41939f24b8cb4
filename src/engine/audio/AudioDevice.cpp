/*
 * Plays the current list of voices through OpenAL with a fixed set of sources, called channels
 * here. Recipes are baked into samples by the baker, and Play uploads what is finished before it
 * matches voices to channels by id. A voice keeps its channel until it is missing from the list.
 * Channels share one filter and one reverb slot, which are adjusted as the voices are. The device
 * is either the system's default one or one in memory, whose sound is fetched with Record.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/Synthesiser.h"
#include "engine/core/Math.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx-presets.h>
#include <AL/efx.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

namespace gloomers {
namespace {

constexpr float LoudestGain = 4;
// These two are the frequencies at which OpenAL's band-pass filter applies its treble and bass
// gains.
constexpr float TrebleReference = 5000; ///< Hz.
constexpr float BassReference = 250;    ///< Hz.
/// A sound that gets its voice this early still plays whole: its attack matters more than its timing.
constexpr float LateStartSeconds = 0.1f;

/// Discards what is written to the terminal's error stream while it lives. The sound drivers write a line there for
/// every card that they fail to find, and have no common switch for that.
class MutedErrorStream {
public:
    // `saved` is initialised before this body runs, so it refers to the original stream. If it
    // could not be duplicated, the stream is left alone, since there would be no way back. The
    // redirection holds for the whole process, so errors written by other threads are lost
    // meanwhile too.
    MutedErrorStream() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved >= 0)
            dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    // If nothing was saved, both calls fail on the descriptor -1 and change nothing.
    ~MutedErrorStream() {
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    // A copy would restore and close the same descriptor twice.
    MutedErrorStream(const MutedErrorStream&) = delete;
    MutedErrorStream& operator=(const MutedErrorStream&) = delete;

private:
    int saved = dup(STDERR_FILENO);
};

EFXEAXREVERBPROPERTIES RoomOf(ReverbPreset preset) {
    switch (preset) {
    case ReverbPreset::Room:
        return EFX_REVERB_PRESET_ROOM;
    case ReverbPreset::StoneRoom:
        return EFX_REVERB_PRESET_STONEROOM;
    case ReverbPreset::Hallway:
        return EFX_REVERB_PRESET_HALLWAY;
    case ReverbPreset::Cave:
        return EFX_REVERB_PRESET_CAVE;
    case ReverbPreset::Arena:
        return EFX_REVERB_PRESET_ARENA;
    case ReverbPreset::Hangar:
        return EFX_REVERB_PRESET_HANGAR;
    case ReverbPreset::Forest:
        return EFX_REVERB_PRESET_FOREST;
    case ReverbPreset::Underwater:
        return EFX_REVERB_PRESET_UNDERWATER;
    // Off needs no values of its own, because SetReverb empties the slot for it.
    case ReverbPreset::Off:
    case ReverbPreset::Generic:
        break;
    }
    return EFX_REVERB_PRESET_GENERIC;
}

/// OpenAL's filters have no cutoff, only a gain at a fixed frequency. This is the gain that a second-order filter has
/// there, `ratio` being how far that frequency lies beyond the cutoff.
float GainBeyondCutoff(float ratio) {
    // A ratio of 0 gives 1, a ratio of 1 gives about 0.71 and a ratio of 2 about 0.24.
    return Math::Clamp01(1 / std::sqrt(1 + std::pow(ratio, 4.0f)));
}

} // namespace

/// Sources, filters and effects go with the context, and buffers with the device.
struct AudioDevice::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    ALuint filter = 0; ///< A source copies it when it is attached, so one serves all.
    ALuint effect = 0;
    ALuint effectSlot = 0;

    // Takes ownership of the device, which may be null. The attributes are pairs that must end
    // with a 0, so callers pass theirs without one. If the context cannot be created or made
    // current, the result is null and the handles close the device as they go.
    static std::unique_ptr<Handles> Open(ALCdevice* device, std::vector<ALCint> attributes) {
        // However many sounds pile up, their sum is turned down rather than clipped.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
        auto handles = std::make_unique<Handles>();
        handles->device = device;
        handles->context = device ? alcCreateContext(device, attributes.data()) : nullptr;
        return handles->context && alcMakeContextCurrent(handles->context) ? std::move(handles) : nullptr;
    }

    ~Handles() {
        if (context) {
            // The context has to be released before it is destroyed, and destroyed before its
            // device is closed.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device)
            alcCloseDevice(device);
    }
};

std::unique_ptr<AudioDevice> AudioDevice::OpenDefault() {
    // Needs its name: an unnamed object would end with this statement, before the device is
    // opened.
    const MutedErrorStream muted;
    auto handles = Handles::Open(alcOpenDevice(nullptr), {});
    return std::unique_ptr<AudioDevice>(handles ? new AudioDevice(std::move(handles)) : nullptr);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenInMemory() {
    // An in-memory device has to be told its format. Its rate is that of the baked samples, so at
    // pitch 1 they need no resampling.
    const std::vector<ALCint> format{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,           ALC_FREQUENCY,   synthesiserRate};
    auto handles = Handles::Open(alcLoopbackOpenDeviceSOFT(nullptr), format);
    return std::unique_ptr<AudioDevice>(handles ? new AudioDevice(std::move(handles)) : nullptr);
}

AudioDevice::AudioDevice(std::unique_ptr<Handles> opened) : handles(std::move(opened)) {
    alDistanceModel(AL_NONE); // distance is in the voices' gains already
    alGenFilters(1, &handles->filter);
    // A band-pass has separate gains for bass and treble, so a single filter can do the work of
    // both the low-pass and the high-pass.
    alFilteri(handles->filter, AL_FILTER_TYPE, AL_FILTER_BANDPASS);
    alGenEffects(1, &handles->effect);
    alEffecti(handles->effect, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
    alGenAuxiliaryEffectSlots(1, &handles->effectSlot);
    for (Channel& channel : channels) {
        alGenSources(1, &channel.source);
        // The default maximum is 1, which would cap louder voices.
        alSourcef(channel.source, AL_MAX_GAIN, LoudestGain);
    }
}

// Sources go first, because OpenAL refuses to delete a buffer or an effect slot that a source
// still uses. The context is still current here, as `handles` is destroyed after this body.
// Recipes that were never uploaded have buffer 0, which OpenAL ignores.
AudioDevice::~AudioDevice() {
    for (const Channel& channel : channels)
        alDeleteSources(1, &channel.source);
    for (const auto& [recipe, buffer] : buffers)
        alDeleteBuffers(1, &buffer);
    alDeleteAuxiliaryEffectSlots(1, &handles->effectSlot);
    alDeleteEffects(1, &handles->effect);
    alDeleteFilters(1, &handles->filter);
}

void AudioDevice::Prepare(const SampleBaker::Recipe& recipe) {
    // Buffer 0 marks a recipe that is waiting for its samples. Only the first request inserts it,
    // so it is queued for baking once.
    if (buffers.emplace(recipe, 0).second)
        baker.Add(recipe);
}

// Fresh buffers come first so that waiting voices can start in this call, and the reverb is set
// before Adjust reads it. Channels are freed before they are handed out, earlier voices in the
// list first. A voice that finds none free is passed over and gets another chance in the next
// call.
void AudioDevice::Play(std::span<const Voice> voices, const ListenerEffects& effects) {
    UploadBaked();
    SetReverb(effects.reverb);
    for (Channel& channel : channels) {
        // Id 0 marks a free channel, so no voice may use it. A sound that has played to its end
        // still holds its channel until its voice leaves the list.
        if (channel.voiceId != 0 && std::ranges::find(voices, channel.voiceId, &Voice::id) == voices.end()) {
            alSourceStop(channel.source);
            channel.voiceId = 0;
        }
    }
    for (const Voice& voice : voices)
        if (const auto own = std::ranges::find(channels, voice.id, &Channel::voiceId); own != channels.end())
            Adjust(*own, voice, effects);
        else if (const auto free = std::ranges::find(channels, 0U, &Channel::voiceId); free != channels.end())
            Start(*free, voice, effects);
}

// Renders the next stretch of sound at once, without waiting for real time. OpenAL allows this
// only for the in-memory device. The samples are interleaved in stereo, so 100 frames give 200
// floats; a negative duration gives none.
std::vector<float> AudioDevice::Record(float seconds) {
    const int frames = std::max(0, Math::RoundToInt(seconds * synthesiserRate));
    std::vector<float> samples(2 * static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(handles->device, samples.data(), frames);
    return samples;
}

void AudioDevice::UploadBaked() {
    for (const auto& [recipe, samples] : baker.Collect()) {
        // A reference into the map, so the name that OpenAL generates replaces the 0 there.
        ALuint& buffer = buffers[recipe];
        alGenBuffers(1, &buffer);
        // Mono, because OpenAL does not position sounds with more channels, and panning depends on
        // that.
        alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(std::span(samples).size_bytes()),
                     synthesiserRate);
    }
}

void AudioDevice::SetReverb(ReverbPreset preset) {
    if (preset == reverb)
        return;
    reverb = preset;
    const EFXEAXREVERBPROPERTIES room = RoomOf(preset);
    const std::pair<ALenum, float> settings[] = {{AL_REVERB_DENSITY, room.flDensity},
                                                 {AL_REVERB_DIFFUSION, room.flDiffusion},
                                                 {AL_REVERB_GAIN, room.flGain},
                                                 {AL_REVERB_GAINHF, room.flGainHF},
                                                 {AL_REVERB_DECAY_TIME, room.flDecayTime},
                                                 {AL_REVERB_DECAY_HFRATIO, room.flDecayHFRatio},
                                                 {AL_REVERB_REFLECTIONS_GAIN, room.flReflectionsGain},
                                                 {AL_REVERB_REFLECTIONS_DELAY, room.flReflectionsDelay},
                                                 {AL_REVERB_LATE_REVERB_GAIN, room.flLateReverbGain},
                                                 {AL_REVERB_LATE_REVERB_DELAY, room.flLateReverbDelay}};
    for (const auto& [setting, value] : settings)
        alEffectf(handles->effect, setting, value);
    const ALint effect = preset == ReverbPreset::Off ? AL_EFFECT_NULL : static_cast<ALint>(handles->effect);
    // The slot copies the effect's settings when it is attached, so it has to be attached again
    // after each change.
    alAuxiliaryEffectSloti(handles->effectSlot, AL_EFFECTSLOT_EFFECT, effect);
}

void AudioDevice::Start(Channel& channel, const Voice& voice, const ListenerEffects& effects) {
    Prepare(voice.recipe);
    const ALuint buffer = buffers[voice.recipe];
    // Not baked yet: the channel stays free, so Play tries this voice again in its next call.
    if (buffer == 0) {
        baker.Hurry(voice.recipe);
        return;
    }
    channel.voiceId = voice.id;
    alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(buffer));
    // A voice at 0.05 seconds starts from the beginning, one at 0.3 seconds starts 0.3 seconds in.
    alSourcef(channel.source, AL_SEC_OFFSET, voice.time < LateStartSeconds ? 0 : voice.time);
    // Before playing, so that the first samples already have the right gain, position and filters.
    Adjust(channel, voice, effects);
    alSourcePlay(channel.source);
}

void AudioDevice::Adjust(const Channel& channel, const Voice& voice, const ListenerEffects& effects) const {
    alSourcef(channel.source, AL_GAIN, voice.gain);
    alSourcef(channel.source, AL_PITCH, voice.pitch);
    alSourcei(channel.source, AL_LOOPING, voice.loop ? AL_TRUE : AL_FALSE);
    // OpenAL's listener stays at the origin and looks along -z.
    alSource3f(channel.source, AL_POSITION, voice.pan, 0, -std::sqrt(1 - voice.pan * voice.pan));

    // A low-pass cutoff of 1250 Hz lies 4 times below the reference and gives a treble gain of
    // about 0.06. The lower bound of 1 prevents a division by zero. For the bass the ratio is
    // turned round, so a high-pass cutoff of 0 leaves it untouched.
    const float treble = GainBeyondCutoff(TrebleReference / std::max(effects.lowPassCutoff, 1.0f));
    const float bass = GainBeyondCutoff(effects.highPassCutoff / BassReference);
    const auto filter = static_cast<ALint>(handles->filter);
    alFilterf(handles->filter, AL_BANDPASS_GAINHF, voice.filtered ? treble : 1);
    alFilterf(handles->filter, AL_BANDPASS_GAINLF, voice.filtered ? bass : 1);
    alFilterf(handles->filter, AL_BANDPASS_GAIN, 1);
    alSourcei(channel.source, AL_DIRECT_FILTER, filter);
    // The source copied the filter for its direct sound above, so the gain can now be changed for
    // the reverb send alone. Both share the bass and treble gains. Swapping these steps would
    // scale the direct sound by the reverb amount.
    alFilterf(handles->filter, AL_BANDPASS_GAIN, voice.reverb);
    const ALint slot = reverb == ReverbPreset::Off ? AL_EFFECTSLOT_NULL : static_cast<ALint>(handles->effectSlot);
    alSource3i(channel.source, AL_AUXILIARY_SEND_FILTER, slot, 0, filter);
}

} // namespace gloomers
