/*
 * Checks what the player hears and feels: the sound switch, the pitch and timed events of Audio,
 * the filters on the camera, and the effects of an explosion. The fixture adds a speaker and a
 * flat profile to the player's world. Many results depend on time, so the tests advance the world
 * by set amounts between checks.
 */
#include "engine/platform/Device.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "match/actors/GameLayers.h"
#include "match/data/DataManager.h"
#include "shooter/ShooterFixture.h"
#include "shooter/audio/AudioFilterArea.h"
#include "shooter/audio/AudioFiltersManager.h"
#include "shooter/audio/AudioProfile.h"
#include "shooter/damage/Explosive.h"
#include "shooter/player/CameraManager.h"
#include "shooter/player/CameraShaker.h"
#include "shooter/player/CharacterManager.h"

namespace gloomers::Ferrox {
namespace {

class ShooterSound : public ShooterFixture {
public:
    template <class Area>
    static Area& AddZone() {
        // AddBlock puts the block on the Environment layer. The new layer and the trigger flag
        // turn it into a zone the player can stand in, from x = 18 to 22 and thus clear of the
        // start at the origin.
        SceneObject& zone = AddBlock({20, 1, 0}, {4, 4, 4});
        zone.SetLayer(GameLayers::Sensor);
        zone.GetComponent<Collider>()->isTrigger = true;
        return zone.AddComponent<Area>();
    }

    SharedAudioProfile profile = AudioProfile::Flat("sounds/hits/Explosion");
    Audio player{.target = SceneObject::Create("Speaker")};
    // The base constructor has already built the player, so the camera exists here.
    AudioFiltersManager& filters = *camera->GetComponent<AudioFiltersManager>();
};

TEST_F(ShooterSound, TheStoredSwitchOverridesThePlayerData) {
    struct Case {
        std::optional<int> stored;
        bool soundOn;
        bool heard;
    };
    // A stored value wins over SoundOn, and of the stored values tried only 1 means on: 2 is as
    // silent as 0.
    for (const Case& each : {Case{{}, true, true}, Case{{}, false, false}, Case{0, true, false}, Case{1, false, true},
                             Case{2, true, false}}) {
        each.stored ? Preferences::SetInt("Sound", *each.stored) : Preferences::DeleteKey("Sound");
        DataManager::Instance()->playerData.SoundOn = each.soundOn;
        // Keeps a clip from the case before from counting as heard.
        player.Stop();
        player.PlayOneShot(profile);
        EXPECT_EQ(player.audioSource->IsPlaying(), each.heard);
    }
}

TEST_F(ShooterSound, ThePitchIsDrawnAboveTheTimeScale) {
    Time::SetScale(0.5f);
    std::vector<float> pitches;
    for (int play = 0; play < 50; ++play) {
        player.Play(profile);
        pitches.push_back(player.audioSource->pitch);
    }
    // The bounds are 0.5 to 0.53 and 0.67 to 0.7, so the pitch is the time scale plus a draw from
    // 0 to about 0.2. Fifty plays bring draws close to both ends.
    EXPECT_NEAR(std::ranges::min(pitches), 0.515f, 0.015f);
    EXPECT_NEAR(std::ranges::max(pitches), 0.685f, 0.015f);
}

TEST_F(ShooterSound, AnEventComesOnceAtItsShareOfThePitchedClip) {
    profile->dymaicPitch = false;
    // A pitch equal to the clip's length makes it last one second, so location 0.5 comes at 0.5 s.
    profile->pitch = profile->clip.Length();
    std::vector<float> times;
    const float start = Time::Now();
    for (const float location : {0.0f, 0.5f})
        profile->customEvents.emplace_back(location).onLocate.Add([&] { times.push_back(Time::Now() - start); });
    player.Play(profile);
    // Stopping does not cancel the pending event. The event at location 0 is not raised at all.
    player.Stop();
    RunFor(3);
    EXPECT_THAT(times, ::testing::ElementsAre(::testing::FloatNear(0.5f, 0.04f)));
}

TEST_F(ShooterSound, ZonesSetTheFiltersWhileThePlayerIsInside) {
    AddZone<AudioLowPassArea>();
    AddZone<AudioHighPassArea>().cutoffFrequency = 300;
    AddZone<AudioReverbArea>().preset = ReverbPreset::Cave;
    const auto heard = [&] {
        return std::tuple{filters.LowPassFilter->cutoffFrequency, filters.HighPassFilter->cutoffFrequency,
                          filters.ReverbFilter->preset};
    };
    Put({20, 1.05f, 0});
    Step(5);
    EXPECT_EQ(heard(), std::tuple(5000.0f, 300.0f, ReverbPreset::Cave));
    Put({0, 1.05f, 0});
    Step(5);
    EXPECT_EQ(heard(), std::tuple(22000.0f, 10.0f, ReverbPreset::Off));

    filters.SetLowPass(2000, 0.5f);
    filters.ResetLowPass(1, 2);
    Step();
    // Halfway between the open 22000 and the requested 2000. The reset takes effect later, within
    // the next 2.1 s.
    EXPECT_EQ(filters.LowPassFilter->cutoffFrequency, 12000);
    RunFor(2.1);
    EXPECT_EQ(filters.LowPassFilter->cutoffFrequency, 22000);
}

TEST_F(ShooterSound, AnExplosionShakesAndMufflesLessTheFartherAwayAndRumblesForAMoment) {
    Device::Current().hasGamepad = true;
    std::vector<std::pair<double, float>> rumbles;
    const Subscription motor =
        Device::Current().rumbleRequested.Add([&](float low, float) { rumbles.emplace_back(Time::Now(), low); });
    const CameraShaker& shaker = *body->GetComponent<CharacterManager>()->cameraManager->mainCameraShaker;
    // At scale 1 the scale's length is about 1.73, so the effects reach 34.6 units: 25 is inside,
    // 36 outside. The cutoff is 1500 * distance / 20, which gives 375 at 5 and 1875 at 25. At 25
    // the shake is too weak to measure but is still counted.
    struct Case {
        float distance;
        bool shaken;
        float cutoff;
    };
    // Damage reaches 10 units times the length of the bomb's scale, the rest 20 times it; the shake and the
    // muffling weaken over the unscaled 20.
    for (const Case& blast : {Case{5, true, 375}, Case{25, false, 1875}, Case{36, false, 22000}}) {
        SCOPED_TRACE(blast.distance);
        auto& bomb = SceneObject::Create("Bomb").AddComponent<Explosive>();
        bomb.GetTransform().SetPosition(Position() + Axis::Forward * blast.distance);
        bomb.layerMask = GameLayers::Mask(GameLayers::Human);
        bomb.audioLowPassFilter = true;
        bomb.lowPassSmoothness = 60;
        rumbles.clear();
        const double start = Time::Now();
        bomb.DoExplode();
        // The condition below records the largest angle and returns false, so the run lasts the
        // full half second.
        float shake = 0;
        (void)RunUntil(
            [&] { return shake = std::max(shake, Math::Angle(shaker.GetTransform().LocalRotation(), Quat{})), false; },
            0.5);
        EXPECT_EQ(shake > 0.05f, blast.shaken);
        EXPECT_NEAR(filters.LowPassFilter->cutoffFrequency, blast.cutoff, 1);
        // Shaken or not, a character in reach gets a shake that fades in for a tenth of a second and out for one.
        RunFor(0.4);
        // At 0.9 s the shake of 1.1 s is still counted; at 1.3 s it is gone.
        EXPECT_EQ(shaker.ShakeCount(), blast.cutoff < 22000 ? 1u : 0u);
        RunFor(0.4);
        EXPECT_EQ(shaker.ShakeCount(), 0u);
        // Now 2.5 s after the blast, the muffling is over too, so the next blast meets an open
        // filter.
        RunFor(1.2);
        ASSERT_EQ(rumbles.size(), blast.cutoff < 22000 ? 2u : 0u);
        if (!rumbles.empty()) {
            EXPECT_EQ(rumbles[0].second, 1);
            EXPECT_EQ(rumbles[1].second, 0);
            EXPECT_NEAR(rumbles[1].first - start, 0.8, 0.02);
        }
    }
    Device::Current().rumbleRequested.Remove(motor);
}

TEST_F(ShooterSound, ANearbyExplosionMufflesTheEarsForAWhile) {
    auto& bomb = SceneObject::Create("Bomb").AddComponent<Explosive>();
    bomb.GetTransform().SetPosition(Position() + Axis::Forward * (bomb.effectRadius / 2));
    bomb.layerMask = GameLayers::Mask(GameLayers::Human);
    bomb.audioLowPassFilter = true;
    bomb.lowPassSmoothness = 60;
    bomb.DoExplode();
    RunFor(1.9);
    // Half the effect radius gives half of 1500. The muffling still holds at 1.9 s and has ended
    // by 2.2 s.
    EXPECT_NEAR(filters.LowPassFilter->cutoffFrequency, 750, 1);
    RunFor(0.3);
    EXPECT_NEAR(filters.LowPassFilter->cutoffFrequency, 22000, 1);
}

} // namespace
} // namespace gloomers::Ferrox
