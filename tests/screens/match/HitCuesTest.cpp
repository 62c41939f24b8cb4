/*
 * Checks three cues that tell the player about hits and enemies: the cross for a hit landed, the
 * arrow for a hit taken and the markers on the last enemies. Each test starts a match, causes
 * damage or moves a character, and reads the alpha, direction or number of the cue.
 */
#include "engine/scene/Find.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/match/HudFixture.h"
#include "screens/match/HurtArrow.h"
#include "screens/match/ObjectiveIndicator.h"
#include "shooter/hud/Hitmarker.h"

namespace gloomers {
namespace {

using HudCues = HudFixture;

TEST_F(HudCues, OnlyThePlayersOwnHitsAreMarked) {
    Play(GameMod::Normal);
    const CanvasGroup& cross = *FindObjectOfType<Ferrox::Hitmarker>()->hitmakerObject;
    Gloomers()[0]->TakenDamage(10, Humans()[0]);
    EXPECT_EQ(cross.alpha, 0);
    Gloomers()[0]->TakenDamage(10, Player());
    EXPECT_EQ(cross.alpha, 1);
}

TEST_F(HudCues, TheHurtArrowPointsToTheAttackerAsThePlayerTurns) {
    Play(GameMod::Normal);
    const HurtArrow& arrow = *FindObjectOfType<HurtArrow>();
    Put(*Gloomers()[0], {10, 0, 0});
    Player().TakenDamage(10, Gloomers()[0]);
    Step(2);
    EXPECT_GT(arrow.group->alpha, 0.9f);
    EXPECT_NEAR(arrow.GetTransform().Up().x, 1, 0.01f);

    // Once the player faces the attacker, the same arrow has to swing from right to straight up.
    LookAt({10, 1, 0});
    Step(2);
    EXPECT_NEAR(arrow.GetTransform().Up().y, 1, 0.01f);
    RunFor(2);
    EXPECT_EQ(arrow.group->alpha, 0);
}

TEST_F(HudCues, TheLastFewEnemiesArePointedOutUntilTheyAreNear) {
    arena.monsters = 5;
    Play(GameMod::Normal);
    const auto markers = [this] {
        Step(2);
        return FindObjectsOfType<ObjectiveMarker>().size();
    };
    EXPECT_EQ(markers(), 0u);
    // One kill takes five enemies to four, the first count here that is pointed out.
    Gloomers()[0]->TakenDamage(1000, Player());
    EXPECT_EQ(markers(), 4u);
    Put(*Gloomers()[0], {0, 0, 8});
    EXPECT_EQ(markers(), 3u);
}

} // namespace
} // namespace gloomers
