/*
 * Checks how damage becomes health, deaths, kill credit and the numbers on the screen. The tests
 * hurt actors by direct calls with a chosen attacker, so no bot has to land a hit, and most read
 * the result at once without running a frame.
 */
#include "engine/ui/Text.h"
#include "match/actors/PickUpItem.h"
#include "match/bots/BaseBot.h"
#include "support/MatchFixture.h"

namespace gloomers {
namespace {

using MatchStats = MatchFixture;
using ::testing::ElementsAre;

TEST_F(MatchStats, HealthStopsAtZeroAndArmourStopsEverything) {
    arena.monsters = 1;
    StartArena(GameMod::Normal);
    std::vector<float> shown;
    Player().healthChangeUI.Add([&](float health) { shown.push_back(health); });

    Player().TakenDamage(30, Gloomers()[0]);
    Player().ArmorBuff = true;
    Player().TakenDamage(500, Gloomers()[0]);
    Player().ArmorBuff = false;
    Game().HealPlayer();
    Player().TakenDamage(150, Gloomers()[0]);

    // The armoured hit of 500 reports nothing, so three values remain: 100 - 30 = 70, the healing
    // to 100, and 100 - 150, which stops at 0.
    EXPECT_THAT(shown, ElementsAre(70, 100, 0));
    EXPECT_TRUE(Player().die);
    EXPECT_TRUE(Game().isGameOver);
}

TEST_F(MatchStats, AKillCountsOnceAndOnlyForTheScoreboardsSide) {
    arena.monsters = 2;
    arena.humans = 2;
    StartArena(GameMod::Normal);
    const auto gloomers = Gloomers();
    const auto ally = Humans()[1];

    gloomers[0]->TakenDamage(100, ally);
    gloomers[0]->TakenDamage(100, ally);
    // One kill is worth 10 here. The second hit finds the gloomer already dead and adds nothing.
    EXPECT_EQ(ally->KillCount, 10);
    EXPECT_FALSE(gloomers[0]->GetObject().IsActiveSelf());
    EXPECT_EQ(Hud().textCountUnit->text, "1 Gloomers");

    ally->TakenDamage(100, gloomers[1]);
    EXPECT_EQ(gloomers[1]->KillCount, 0);
    EXPECT_EQ(Game().numberHuman, 2);
    EXPECT_EQ(Game().boardTeam.size(), 2u);
    EXPECT_THAT(Game().CurrentTeamIndex, ElementsAre(2));
}

TEST_F(MatchStats, NobodyIsCreditedForTheirOwnDeathOrForAHitFromNowhere) {
    arena.waves = {{2, 2}, 0};
    StartArena(GameMod::Survival);

    Gloomers()[0]->TakenDamage(1000, nullptr);
    EXPECT_EQ(Gloomers().size(), 1u);
    Player().TakenDamage(1000, Player());

    EXPECT_TRUE(Player().die);
    EXPECT_EQ(Player().KillCount, 0);
    // The gloomer's death had no attacker, so it is missing from the count although the gloomer is
    // gone.
    EXPECT_EQ(Hud().KillWaveText->text, "Kills: 0/2");
}

TEST_F(MatchStats, AnyHitKillsInJumpscare) {
    arena.monsters = 1;
    StartArena(GameMod::Jumpscare);
    Player().TakenDamage(0.1f, nullptr);
    EXPECT_TRUE(Player().die);
}

TEST_F(MatchStats, HuntersOfADeadGloomerLoseTheirTarget) {
    arena.monsters = 1;
    arena.humans = 1;
    arena.areaB = arena.areaA;
    StartArena(GameMod::Normal);
    const auto human = Humans()[0];
    // The human is armed first, since without a gun it would look for one and not for a gloomer.
    human->EquipWeaponDefault();
    human->GetComponent<BaseBot>()->FindTarget();
    ASSERT_EQ(human->CurrentTarget, &Gloomers()[0]->GetObject());

    KillAll(CharacterType::AIMonster);
    EXPECT_FALSE(human->CurrentTarget);
}

} // namespace
} // namespace gloomers
