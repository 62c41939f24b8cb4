/*
 * Checks that sounds play and pause by name, and that the settings switches act on the mixer, the
 * player data and the stored preferences together. Launch places the data manager and then the
 * audio manager; after a relaunch it must run again, since both references have to point into the
 * new world.
 */
#include "match/audio/AudioManager.h"

#include "content/boot/DataContent.h"
#include "content/home/SettingsRow.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/Preferences.h"
#include "match/data/DataManager.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"

#include <set>

namespace gloomers {
namespace {

class DataAudio : public WorldFixture {
protected:
    DataAudio() { Launch(); }

    void Launch() {
        data = PlaceDataManager();
        audio = PlaceAudioManager();
    }

    // The name must be in the list of sounds, because the search result is dereferenced unchecked.
    AudioSource& SourceOf(std::string_view name) {
        return *std::ranges::find(audio->sounds, name, &Sound::name)->source;
    }

    Ref<DataManager> data;
    Ref<AudioManager> audio;
};

TEST_F(DataAudio, PlaysAndPausesByNameWithALittleVariation) {
    std::set<float> volumes;
    for (int i = 0; i < 50; ++i) {
        audio->Play("Hit");
        volumes.insert(SourceOf("Hit").volume);
        EXPECT_NEAR(SourceOf("Hit").pitch, 1, 0.05f);
    }
    // Volume is drawn anew at each Play: 50 plays must give more than 40 different values, within
    // 5 percent of the sound's own volume.
    EXPECT_GT(volumes.size(), 40u);
    const float volume = std::ranges::find(audio->sounds, "Hit", &Sound::name)->volume;
    EXPECT_GE(*volumes.begin(), 0.95f * volume);
    EXPECT_LE(*volumes.rbegin(), 1.05f * volume);
    EXPECT_TRUE(SourceOf("Hit").IsPlaying());

    audio->Pause("Hit");
    EXPECT_FALSE(SourceOf("Hit").IsPlaying());
    audio->Play("Kazoo");
    EXPECT_TRUE(log.Contains("Sound: Kazoo not found!"));
    EXPECT_FALSE(audio->SoundBot.contains("ButtonClick"));
}

TEST_F(DataAudio, TheSwitchesApplyAtOnceAndFromTheNextLaunch) {
    // The default of -1 differs from both stored values, so a missing key fails the check.
    const auto expectAll = [this](bool on) {
        EXPECT_EQ(AudioMixer::Get().Volume("Music"), on ? 10 : -80);
        EXPECT_EQ(AudioMixer::Get().Volume("SoundFx"), on ? 0 : -80);
        EXPECT_EQ(data->playerData.SoundOn, on);
        EXPECT_EQ(data->playerData.VibrateOn, on);
        for (const char* key : {"Music", "Sound", "Vibration"})
            EXPECT_EQ(Preferences::GetInt(key, -1), on ? 1 : 0) << key;
    };
    // The first round switches everything off and relaunches. The second finds it off, which shows
    // that the choice was stored, and switches it on again.
    for (const bool on : {true, false}) {
        expectAll(on);
        AddSettingSwitches(Kit::MakeScreen(SceneObject::Create("Screen")));
        UiDriver ui;
        Step(2);
        for (const std::string name : {"Music", "Sound", "Vibration"}) {
            EXPECT_EQ(ui.IsShown(name + "/On"), on);
            ui.Tap("Switches/" + name);
            EXPECT_EQ(ui.IsShown(name + "/On"), !on);
        }
        expectAll(!on);
        EXPECT_TRUE(SourceOf("BG1").IsPlaying()) << "muted music runs on, and switching it on starts it";
        Relaunch();
        Launch();
    }
}

} // namespace
} // namespace gloomers
