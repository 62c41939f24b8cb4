/*
 * Checks how each game mode sets up and runs a match: its clock, sides, cameras, spawning and
 * waves. The tests describe an arena, start it in one mode, then take turns between running match
 * time and reading the game, the HUD and the lists of living bots. Settings of the arena must be
 * made before the start, which builds the match from them. Many timed events are checked shortly
 * before and shortly after they are due, so changing a delay in the game means changing the sums
 * here.
 */
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/bots/BotPatrollingController.h"
#include "match/bots/BotStateMachine.h"
#include "match/spawn/MapPatrolling.h"
#include "match/spawn/MazeController.h"
#include "match/spawn/SpawnController.h"
#include "shooter/inventory/Inventory.h"
#include "support/MatchFixture.h"

namespace gloomers {
namespace {

using MatchModes = MatchFixture;
using ::testing::ElementsAre;

// Keeps the order of the board, which the callers compare as well as the indexes.
std::vector<int> BoardRows() {
    std::vector<int> rows;
    for (const auto& member : MatchFixture::Game().boardTeam)
        rows.push_back(member->IndexHuman);
    return rows;
}

/// Whether an actor stands in an area, give or take a few steps.
bool StandsIn(const CharacterStats& actor, const BotArea& area, float margin) {
    // Areas are flat, so size.y is the extent along z and height is ignored. With a size of 10 and
    // a margin of 1, an actor may be up to 6 from the centre on each axis.
    const Vec3 at = actor.GetTransform().Position();
    return std::abs(at.x - area.centre.x) <= area.size.x / 2 + margin &&
           std::abs(at.z - area.centre.z) <= area.size.y / 2 + margin;
}

TEST_F(MatchModes, EachModeStartsItsOwnClock) {
    // Only Normal and Jumpscare follow this limit. DeathMatch and Maze keep their own 180 s, and
    // Survival counts down the 5 s before its first wave.
    arena.timeLimit = 150;
    arena.waves = {{1, 1}, 0};
    arena.goal = Spot{{0, 0, 30}};
    const std::pair<GameMod, float> clocks[] = {
        {GameMod::Normal, 150}, {GameMod::DeathMatch, 180}, {GameMod::Maze, 180},
        {GameMod::Survival, 5}, {GameMod::Jumpscare, 150},
    };
    for (const auto& [mode, clock] : clocks) {
        StartArena(mode);
        EXPECT_NEAR(Hud().timeCount, clock, 0.1f) << static_cast<int>(mode);
    }
    StartArena(GameMod::InfinityMaze);
    // The infinite maze has no time limit, so its clock is merely required to be huge.
    EXPECT_GT(Hud().timeCount, 1e9f);
}

TEST_F(MatchModes, AJumpscareMapWithoutAClockNeverRunsOut) {
    // Zero stands for no limit. Read as a clock that has already run out, it would end the match
    // at once.
    arena.timeLimit = 0;
    arena.monsters = 1;
    StartArena(GameMod::Jumpscare);
    SkipOpening();
    HoldBots();
    RunFor(5);
    EXPECT_FALSE(Game().isGameOver);
}

TEST_F(MatchModes, ThePlayerJoinsTheHumans) {
    arena.humans = 3;
    arena.monsters = 4;
    StartArena(GameMod::Normal);

    EXPECT_THAT(BoardRows(), ElementsAre(0, 1, 2, 3));
    // Counts the player along with the three bots, whereas Humans() gives the bots alone.
    EXPECT_EQ(Game().numberHuman, 4);
    EXPECT_EQ(Humans().size(), 3u);
    EXPECT_EQ(Hud().textCountUnit->text, "4 Gloomers");
    EXPECT_EQ(Player().playerInvent->items.size(), 1u);
    // Each bot patrols the area that it starts in.
    const SpawnController& spawner = *Game().spawnController;
    std::vector<Ref<CharacterStats>> bots = Gloomers();
    std::ranges::copy(Humans(), std::back_inserter(bots));
    for (const auto& bot : bots) {
        const bool inA = StandsIn(*bot, arena.areaA, 1);
        EXPECT_TRUE(inA || StandsIn(*bot, arena.areaB, 1));
        // The patrol centre has to match the area in which the bot stands, or bots would walk over
        // to the other area at the start.
        EXPECT_EQ(bot->botPatrollingController->CentrePoint, inA ? spawner.spawnPoint : spawner.spawnPoint2);
    }
    for (const auto& gloomer : Gloomers())
        EXPECT_GT(gloomer->Damage, 0);
}

TEST_F(MatchModes, OnTheMonsterSideThePlayerIsAGloomerWhoBitesByItself) {
    arena.humans = 2;
    arena.monsters = 1;
    // Chosen before the start, because the player's avatar takes its animator from this gloomer.
    Data().playerData.PlayerSelectedGBot = Data().FindGloomer(3);
    StartArena(GameMod::Normal, "Monster");
    HoldBots();
    EXPECT_EQ(Camera::Main(), Game().tpsCam);
    EXPECT_TRUE(Player().gBotAva->IsActiveAndEnabled());
    EXPECT_EQ(Player().gBotAva->GetComponent<Animator>()->Controller(),
              Data().FindGloomer(3)->RuntimeAnimatorController);
    EXPECT_EQ(Game().numberMonster, 2);

    // Placed two units from the player. No button is pressed, so the kill can only come from the
    // automatic bite.
    Put(*Humans()[0], {0, 0, 2});
    EXPECT_TRUE(RunUntil([] { return Humans().size() == 1; }, 3));
    // A single kill adds 20 here, so this is not a plain number of victims.
    EXPECT_EQ(Player().KillCount, 20);
    EXPECT_EQ(Hud().textCountUnit->text, "1 Humans");

    // It bites as well from its own eyes.
    ui.Tap("SwitchCamera");
    EXPECT_EQ(Camera::Main(), Game().plCam);
    Put(*Humans()[0], {0, 0, 2});
    EXPECT_TRUE(RunUntil([] { return Humans().empty(); }, 3));
}

TEST_F(MatchModes, TheFirstMapIsLostByStandingStillOnEitherSide) {
    // Coarse frames keep the long matches affordable: 185 s take 3700 frames at this step.
    frameTime = 0.05;
    for (const std::string team : {"Human", "Monster"}) {
        StartMap("ToyTown", team);
        // Must stop the test on failure, since the win screen would also be hidden in a match that
        // is still running.
        ASSERT_TRUE(RunUntil([] { return Game().isGameOver; }, 185));
        EXPECT_FALSE(Hud().winCanvas->IsActiveSelf()) << team;
    }
}

TEST_F(MatchModes, DeathMatchBringsBackOnlyASideThatIsWipedOut) {
    // DeathMatch does not follow this number and fills the side with six, as the count below
    // shows.
    arena.monsters = 1;
    StartArena(GameMod::DeathMatch);
    HoldBots();
    const float period = Game().spawnController->gBotTimeSpawn;
    ASSERT_EQ(Gloomers().size(), 6u);

    // One left standing keeps the rest away.
    for (int i = 0; i < 5; ++i)
        Gloomers()[0]->TakenDamage(100, Player());
    // A whole spawn period passes with one of the six alive, and nobody may return. Once that one
    // is dead too, the next period brings back all six.
    RunFor(period + 0.1);
    EXPECT_EQ(Gloomers().size(), 1u);
    KillAll(CharacterType::AIMonster);
    RunFor(period);
    EXPECT_EQ(Gloomers().size(), 6u);
    EXPECT_EQ(Hud().textCountUnit->text, "6 Gloomers");
}

TEST_F(MatchModes, AFallenHumanCanBeBroughtBackIntoItsOwnRow) {
    StartArena(GameMod::Jumpscare);
    HoldBots();
    SpawnController& spawner = *Game().spawnController;
    // Set by hand because Jumpscare starts no human bots here. The call below then fills rows 1
    // and 2 beside the player's row 0.
    Game().numberHuman = 2;
    spawner.SpawnHumanDeadMatch();
    EXPECT_THAT(BoardRows(), ElementsAre(0, 1, 2));

    // The routine is already waiting when the human falls, and it has to notice the gap by itself.
    spawner.StartRoutine(spawner.SpawnHumanDM(Game().numberHuman));
    Humans()[0]->TakenDamage(100, nullptr);

    RunFor(2 * spawner.humanBotTimeSpawn + 1);
    // Row 1 leaves the board at the death and is appended on return: 0, 1, 2 becomes 0, 2 and then
    // 0, 2, 1.
    EXPECT_THAT(BoardRows(), ElementsAre(0, 2, 1));
    EXPECT_EQ(Game().numberHuman, 3);
}

TEST_F(MatchModes, TheMazeOpensFromAboveAndLetsItsGloomersLooseLater) {
    arena.monsters = 2;
    arena.humans = 1;
    arena.goal = Spot{{0, 0, 30}};
    StartArena(GameMod::Maze);
    EXPECT_EQ(Camera::Main(), Game().startCam);
    EXPECT_TRUE(Game().GamePause);
    // The humans start in the first area; everybody patrols the second.
    const Ref<MapPatrolling> patrol = Game().spawnController->spawnPoint2;
    ASSERT_EQ(Humans().size(), 1u);
    EXPECT_TRUE(StandsIn(*Humans()[0], arena.areaA, 1));
    EXPECT_EQ(Humans()[0]->botPatrollingController->CentrePoint, patrol);

    // The view from above holds 2 s, then turns for two camera moves and flies to the player for three.
    // Play starts with the end of the turn.
    const float move = Game().rotationTime;
    // Stops 0.2 s before the turn ends. The next 0.4 s carry the match past that moment, so the
    // pause must end in between.
    RunFor(2 + 2 * move - 0.2f);
    EXPECT_TRUE(Game().GamePause);
    RunFor(0.4);
    EXPECT_FALSE(Game().GamePause);
    EXPECT_EQ(Camera::Main(), Game().startCam);
    RunFor(move + 0.2f);
    EXPECT_EQ(Camera::Main(), Game().plCam);
    EXPECT_EQ(Player().playerInvent->items.size(), 1u);
    EXPECT_TRUE(Gloomers().empty());

    // The gloomers come 15 s after the start, in the second area.
    Put(*Humans()[0], arena.goal->position);
    // The runs so far add up to 2 + 3 * move + 0.4 s, so this one stops 14.8 s after the start,
    // just ahead of the gloomers.
    RunFor(14.8f - (2 + 3 * move + 0.4f));
    EXPECT_TRUE(Gloomers().empty());
    RunFor(0.4);
    EXPECT_EQ(Gloomers().size(), 2u);
    for (const auto& gloomer : Gloomers()) {
        EXPECT_TRUE(StandsIn(*gloomer, arena.areaB, 3));
        EXPECT_EQ(gloomer->botPatrollingController->CentrePoint, patrol);
    }
    // A bot that reaches the goal leaves the field, but the match goes on and numberHuman still
    // counts it.
    EXPECT_TRUE(Humans().empty());
    EXPECT_EQ(log.TakeErrors("======> "), 1);
    EXPECT_EQ(Game().numberHuman, 2);
    EXPECT_FALSE(Game().isGameOver);

    HoldBots();
    Game().MazeEyeFunction();
    // The overview holds for 15 s before it flies back.
    RunFor(3 * move + 1);
    EXPECT_TRUE(Near(Camera::Main()->GetTransform().Position(), arena.overviewCamera));
    // Brings the time since the overview began to 14.8 s, just inside its 15 s.
    RunFor(14.8f - (3 * move + 1));
    EXPECT_TRUE(Near(Camera::Main()->GetTransform().Position(), arena.overviewCamera));
    // The flight back starts at 15 s and takes three camera moves, so this ends half a second
    // after the landing.
    RunFor(3 * move + 0.7f);
    EXPECT_EQ(Camera::Main(), Game().plCam);
}

TEST_F(MatchModes, SurvivalRunsFiveWavesWithBossesInTheLast) {
    // The second number is the count of bosses in the last wave. Together they make 1 + 2 + 1 + 1
    // + 2 + 1 = 8 monsters, the length of the list expected below.
    arena.waves = {{1, 2, 1, 1, 2}, 1};
    const int gold = Data().StoredGold();
    StartArena(GameMod::Survival);
    // Everybody waits 5 s for the first wave, and 3 s between waves.
    RunFor(4.8);
    EXPECT_TRUE(Game().GamePause);
    ASSERT_TRUE(RunUntil([] { return !Game().GamePause; }, 0.3));
    SkipOpening();
    // The bots are not held here, so the player needs enough health to outlive all five waves.
    Player().currentHealth = 1e6f;

    std::vector<std::string> seen;
    for (int wave = 1; wave <= 5; ++wave) {
        if (wave > 1) {
            // The wave must not come within 2.9 s of the last kill, and the next line allows it
            // 0.2 s more. That pins the pause to about 3 s.
            EXPECT_FALSE(RunUntil([wave] { return Game().CurrentWave == wave; }, 2.9)) << wave;
            ASSERT_TRUE(RunUntil([wave] { return Game().CurrentWave == wave; }, 0.2)) << wave;
            EXPECT_EQ(Hud().waveText->text, fmt::format("Wave {}", wave));
            // Each cleared wave fills a quarter of the wave bar.
            EXPECT_NEAR(Hud().scaleWaveUI->fillAmount, 0.25f * static_cast<float>(wave - 1), 1e-4f);
        }
        // Noted before the kill below, while the monsters still have the full health that belongs
        // to their type.
        for (const auto& monster : Gloomers())
            seen.push_back(fmt::format("{} {}", monster->GetObject().Name(), monster->currentHealth));
        EXPECT_EQ(Hud().textCountUnit->text, fmt::format("{} Gloomers", Gloomers().size()));
        EXPECT_FALSE(Game().isGameOver);
        KillAll(CharacterType::AIMonster);
    }
    Step(2);

    EXPECT_THAT(seen, ::testing::UnorderedElementsAre("WarHead 100", "SkullPlumbix 110", "SkullPlumbix 110",
                                                      "ClawPlumbix 120", "RamboPlumbix 80", "RamboPlumbix 80",
                                                      "RamboPlumbix 80", "ScientistPlumbix 200"));
    // As many as there are pauses between five waves.
    EXPECT_EQ(ads->interstitials, 4);
    // Covers the last wave only, with two monsters and one boss.
    EXPECT_EQ(Hud().KillWaveText->text, "Kills: 3/3");
    EXPECT_EQ(Hud().rankTextWin->text, "+0 Points");
    EXPECT_EQ(Data().StoredGold(), gold + 500);
}

TEST_F(MatchModes, TheInfiniteMazeDropsFiveEveryTenSecondsUpToThirty) {
    arena.monsters = 5;
    frameTime = 0.04;
    StartArena(GameMod::InfinityMaze);
    HoldBots();
    const auto first = Gloomers()[0];
    // They are dropped from high above. The check for ground near the end shows that this one has
    // landed.
    EXPECT_GT(first->GetTransform().Position().y, 45);
    EXPECT_EQ(first->CurrentTarget, &Player().GetObject());
    EXPECT_EQ(first->Damage, 5);

    // The first drop comes 5 s after the start, the next ones every 10 s.
    RunFor(4.8);
    EXPECT_EQ(Gloomers().size(), 5u);
    RunFor(0.4);
    EXPECT_EQ(Gloomers().size(), 10u);
    RunFor(9.4);
    EXPECT_EQ(Gloomers().size(), 10u);
    RunFor(0.6);
    EXPECT_EQ(Gloomers().size(), 15u);
    // Reaches 55.2 s. Drops at 25, 35 and 45 s raise 15 to 30, and the one due at 55 s finds the
    // maze full.
    RunFor(40);
    EXPECT_EQ(Gloomers().size(), 30u);
    EXPECT_TRUE(first->GetComponent<BotStateMachine>()->IsGround());

    for (int i = 0; i < 4; ++i)
        Gloomers()[0]->TakenDamage(100, Player());
    // With 26 alive another five would make 31, so the drop that falls due in these 11 s is held
    // back. One more death leaves 25, and the waiting five arrive in the next frame.
    RunFor(11);
    EXPECT_EQ(Game().numberMonster, 26);
    Gloomers()[0]->TakenDamage(100, Player());
    Step();
    EXPECT_EQ(Game().numberMonster, 30);
}

TEST_F(MatchModes, JumpscareGloomersTakeTheFixedPointsInTurn) {
    arena.monsters = 3;
    arena.gloomerPoints = {{{50, 0, 0}}, {{60, 0, 0}}};
    arena.gloomers = {7};
    arena.monsterSize = 2;
    StartArena(GameMod::Jumpscare);
    // Adds a fourth gloomer after the three of the arena. It must go on with the turn at the
    // second point instead of beginning again at the first.
    Game().spawnController->SpawnGBotJumpscare(1, 1, 2);

    std::vector<int> places;
    for (const auto& gloomer : Gloomers()) {
        // Turns x into a short label, 50 into 5 and 60 into 6, and rounds away small movements.
        places.push_back(Math::RoundToInt(gloomer->GetTransform().Position().x / 10));
        EXPECT_EQ(gloomer->IndexMonster, 7);
        EXPECT_NEAR(gloomer->GetTransform().LocalScale().x, 2.6f, 1e-5f) << "1.3 times the map's size";
    }
    EXPECT_THAT(places, ElementsAre(5, 6, 5, 6));
}

TEST_F(MatchModes, TheMusicSwitchOfTheMenuIsRestoredOnlyOnce) {
    StartArena(GameMod::DeathMatch);
    // The first pass copies 0 into the music setting. The second offers 1, which must be ignored
    // because the setting was already restored.
    for (const int menuMusic : {0, 1}) {
        Preferences::SetInt("MusicBG", menuMusic);
        Game().BackToMusicHome();
        EXPECT_EQ(Preferences::GetInt("Music"), 0);
    }
}

TEST_F(MatchModes, AMazeLevelCanBeTakenDownTwiceWithoutHarm) {
    auto& maze = SceneObject::Create("Maze").AddComponent<MazeController>();
    maze.spawnedGameobject = SceneObject::Create("Level");
    maze.DestroyCurrentLevel();
    // The reference is checked after a frame, to give the destruction time to take effect.
    Step();
    EXPECT_FALSE(maze.spawnedGameobject);
    // Nothing is left to destroy this time, and the test passes if the call copes with the empty
    // reference.
    maze.DestroyCurrentLevel();
}

} // namespace
} // namespace gloomers
