/*
 * Moves gloomers towards and away from the player and checks which voices and breathing sounds
 * run. Each test starts a match with the bots held, so a gloomer's distance is the one the test
 * gave it.
 */
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "match/audio/NearbyEnemyDetect.h"
#include "match/audio/TriggerDetectSound.h"
#include "support/MatchFixture.h"

namespace gloomers {
namespace {

class DataListeners : public MatchFixture {
protected:
    DataListeners() {
        arena.monsters = 2;
        arena.waves.monsters = {1};
    }

    void Start(GameMod mode, const std::string& team = "Human") {
        StartArena(mode, team);
        SkipOpening();
        HoldBots();
    }

    // The distance is a position on the z axis, measured from the origin; a negative one is on the
    // opposite side.
    void Move(CharacterStats& gloomer, float distance) {
        Put(gloomer, {0, 0, distance});
        RunFor(0.1);
    }
};

TEST_F(DataListeners, OnlyTheFirstCloseGloomersVoiceLoopsUntilItLeaves) {
    Start(GameMod::DeathMatch);
    CharacterStats& first = *Gloomers().at(0);
    CharacterStats& second = *Gloomers().at(1);
    Move(first, 15);
    // The second gloomer is just as near, but the first came earlier and its voice already loops.
    Move(second, -15);
    EXPECT_TRUE(first.SoundFxBotAudio->loop);
    EXPECT_FALSE(second.SoundFxBotAudio->loop);
    Move(first, 40);
    EXPECT_FALSE(first.SoundFxBotAudio->loop);

    Data().playerData.SoundOn = false;
    Move(first, 15);
    EXPECT_FALSE(first.SoundFxBotAudio->loop);
}

TEST_F(DataListeners, AGloomerPlayerHearsNoVoicesAndSurvivalShrinksTheEarshot) {
    Start(GameMod::Normal, "Monster");
    Move(*Gloomers().at(0), 15);
    EXPECT_FALSE(Gloomers().at(0)->SoundFxBotAudio->loop);

    Start(GameMod::Survival);
    Step();
    EXPECT_EQ(FindObjectOfType<TriggerDetectSound>()->sphereCollider->radius, 5.5f);
}

TEST_F(DataListeners, TheBreathingLastsWhileAGloomerIsNearAndTheMatchGoesOn) {
    Start(GameMod::Jumpscare);
    const NearbyEnemyDetect& nerves = *FindObjectOfType<NearbyEnemyDetect>();
    const auto afraid = [&] { return nerves.audioBreath->IsPlaying() && nerves.audioScare->IsPlaying(); };
    // The gloomer may arrive later in this mode, so wait for one before at(0) is called.
    ASSERT_TRUE(RunUntil([] { return !Gloomers().empty(); }, 30));
    CharacterStats& gloomer = *Gloomers().at(0);
    // The range scales with mul, and its edge lies between 25 and 35 times that value.
    Move(gloomer, nerves.mul * 25);
    EXPECT_TRUE(afraid());
    Move(gloomer, nerves.mul * 35);
    EXPECT_FALSE(afraid());

    Move(gloomer, nerves.mul * 25);
    // The gloomer is still near, so only the end of the match can stop the sounds.
    Game().isGameOver = true;
    RunFor(0.1);
    EXPECT_FALSE(afraid());
}

} // namespace
} // namespace gloomers
