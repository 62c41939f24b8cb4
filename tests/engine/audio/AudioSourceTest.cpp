/*
 * Tests sources in two ways. The silent tests look only at playing state and position, while the
 * audible ones give the audio system an in-memory device and measure what it records. There a test
 * sets up a source, replays it and compares loudness per side, or a count of cycles as a measure
 * of brightness, with an earlier recording. Comparing ratios keeps most checks independent of the
 * clip's own level.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "support/Sounds.h"
#include "support/WorldFixture.h"

namespace gloomers {
namespace {

/// A steady hiss over a rumble.
constexpr std::string_view SteadySound = "sounds/player/Jetpack";

AudioSource& AddSource(Vec3 position = {}) {
    auto& source = SceneObject::Create("Source").AddComponent<AudioSource>();
    source.GetTransform().SetPosition(position);
    source.clip = AudioClip::Load(SteadySound);
    return source;
}

using AudioSilent = WorldFixture;

TEST_F(AudioSilent, ASoundLastsItsLengthOverItsPitchInRealTime) {
    AudioSource& source = AddSource();
    source.pitch = 2;
    Time::SetScale(0);
    source.Play();
    // At pitch 2 the sound takes half its length, and the two runs look 0.05 before and after that
    // moment. The zero time scale must not hold it up.
    RunFor(source.clip.Length() / 2 - 0.05);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSilent, PauseHoldsItsPlaceAndALoopEndsOnlyWithItsObject) {
    AudioSource& source = AddSource();
    source.loop = true;
    source.Play();
    RunFor(0.5);
    source.Pause();
    RunFor(0.5);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_NEAR(source.PlaybackTime(), 0.5f, 0.03f);
    source.UnPause();
    RunFor(5);
    EXPECT_TRUE(source.IsPlaying());

    source.GetObject().SetActive(false);
    // Playing on an inactive object has no effect and is not remembered; it is the flag set next
    // that starts the sound on activation.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    source.playOnAwake = true;
    source.GetObject().SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
}

class AudioHeard : public WorldFixture {
protected:
    struct Heard {
        float left;
        float right;
        int cycles;

        float Total() const { return std::hypot(left, right); }
    };

    void SetUp() override {
        AudioSystem::Get().SetDevice(AudioDevice::OpenInMemory());
        // A fatal failure here keeps the test body from running, so the tests can use the device
        // without checking it.
        ASSERT_NE(AudioSystem::Get().Device(), nullptr);
    }

    Heard Listen() {
        AudioDevice& device = *AudioSystem::Get().Device();
        // The order matters: sounds are made ready, a step hands the current settings over, and
        // the first recording is thrown away before the one that counts.
        device.FinishPreparing();
        Step();
        device.Record(0.1f); // gains glide to their new values
        const auto samples = device.Record(0.3f);
        std::vector<float> sides[2];
        for (std::size_t i = 0; i < samples.size(); ++i)
            sides[i % 2].push_back(samples[i]);
        return {Sounds::Loudness(sides[0]), Sounds::Loudness(sides[1]), Sounds::Cycles(sides[0])};
    }

    Heard Replay(AudioSource& source) {
        source.Play();
        return Listen();
    }

    SceneObject& ear = SceneObject::Create("Ear").AddComponent<AudioListener>().GetObject();
};

TEST_F(AudioHeard, APositionalSoundComesFromItsSideAndFadesWithDistance) {
    AudioSource& source = AddSource({10, 0, 0});
    source.spatialBlend = 1;
    source.rolloffMode = AudioRolloff::Logarithmic;
    source.minDistance = 10;
    const Heard near = Replay(source);
    EXPECT_GT(near.right, 3 * near.left);

    // The ear is now 40 away and turned round, which brings the source to its left. With full
    // volume up to 10, logarithmic rolloff gives 10 / 40, a quarter.
    ear.GetTransform().SetPositionAndRotation({-30, 0, 0}, Math::Euler(0, 180, 0));
    const Heard far = Replay(source);
    EXPECT_GT(far.left, 3 * far.right);
    EXPECT_NEAR(far.Total() / near.Total(), 0.25f, 0.02f);
}

TEST_F(AudioHeard, TheMixerScalesEachGroupByItself) {
    AudioSource& source = AddSource();
    source.output = MixerGroup::Music;
    source.volume = 0.4f;
    const float plain = Replay(source).Total();
    AudioMixer::Get().SetVolume("SoundFx", -80);
    // Ten decibels are a factor of 10^(10/20), about 3.16, in amplitude. The other group's -80
    // must not touch this sound until it is moved there.
    AudioMixer::Get().SetVolume("Music", 10);
    EXPECT_NEAR(Replay(source).Total() / plain, 3.16f, 0.1f);
    source.output = MixerGroup::SoundFx;
    EXPECT_LT(Listen().Total(), 1e-4f);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioHeard, TheListenersFiltersColourWhatDoesNotBypassThem) {
    AudioSource& source = AddSource();
    const int plain = Replay(source).cycles;
    auto& lowPass = ear.AddComponent<AudioLowPassFilter>();
    lowPass.cutoffFrequency = 500;
    EXPECT_LT(Replay(source).cycles, plain * 0.8);
    source.bypassListenerEffects = true;
    EXPECT_NEAR(Replay(source).cycles, plain, plain * 0.05);
    source.bypassListenerEffects = false;
    // Switched off so that only the high-pass filter shapes the next recording.
    lowPass.SetEnabled(false);
    ear.AddComponent<AudioHighPassFilter>().cutoffFrequency = 3000;
    EXPECT_GT(Replay(source).cycles, plain * 1.2);
}

TEST_F(AudioHeard, ReverbRingsOnAfterTheSound) {
    AudioSource& source = AddSource();
    auto& reverb = ear.AddComponent<AudioReverbFilter>();
    // Off comes first, so no tail from the cave can ring on into its recording.
    for (const ReverbPreset preset : {ReverbPreset::Off, ReverbPreset::Cave}) {
        reverb.preset = preset;
        Replay(source);
        source.Stop();
        EXPECT_EQ(Listen().Total() > 1e-3f, preset == ReverbPreset::Cave);
    }
}

TEST_F(AudioHeard, APileOfSoundsIsLimitedNotClipped) {
    AudioSource& source = AddSource();
    for (int i = 0; i < 20; ++i)
        source.PlayOneShot(source.clip);
    // Listening first lets the sounds start; the peak is then taken from a further half second.
    EXPECT_GT(Listen().left, 0.1f);
    EXPECT_LE(Sounds::Peak(AudioSystem::Get().Device()->Record(0.5f)), 1.001f);
}

TEST_F(AudioHeard, OutOfVoicesTheLeastAudibleIsDroppedAndReturnsWhenOneIsFree) {
    AudioSource& quiet = AddSource();
    quiet.stereoPan = 1;
    quiet.volume = 0.01f;
    EXPECT_GT(Replay(quiet).right, 5e-4f);

    AudioSource& crowd = AddSource();
    crowd.stereoPan = -1;
    // Fills as many voices as the device has with sounds twice as loud as the quiet one. They are
    // panned left, so the right side tells whether the quiet one is heard.
    for (std::size_t i = 0; i < AudioDevice::voiceCount; ++i)
        crowd.PlayOneShot(crowd.clip, 0.02f);
    const float crowdAlone = Listen().right;
    EXPECT_LT(crowdAlone, 2e-4f);
    crowd.Stop();
    // The quiet source is not played again: it went on without a voice and gets one back once the
    // crowd stops.
    EXPECT_GT(Listen().right, 5e-4f);
}

} // namespace
} // namespace gloomers
