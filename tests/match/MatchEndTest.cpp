/*
 * Runs matches to their end in a small arena and checks which screen, prize and saved state
 * follow. A table of endings drives one parameterised test, in which each row carries the function
 * that brings its ending about. The tests after it cover delays, revival and repeated or
 * overflowing payment. Each test starts an arena, triggers something and lets match time run
 * before it reads a result. The triggers are plain functions without arguments, so they reach the
 * running match through static accessors of the fixture.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "match/data/SaveUtility.h"
#include "support/MatchFixture.h"

#include <limits>

namespace gloomers {
namespace {

class MatchEnd : public MatchFixture {
public:
    MatchEnd() {
        arena.monsters = 3;
        arena.humans = 2;
        // Two waves of one monster each and no boss, which is why the respawn test at the end
        // counts a single gloomer.
        arena.waves = {{1, 1}, 0};
        // Maze mode refuses a layout without a goal. ReachGoal puts the player on this same point.
        arena.goal = Spot{{0, 0, 20}};
    }

    // Loads the save afresh instead of asking the running match, so it proves what was really
    // written. A map without an entry in the save counts as not won.
    static bool StoredAsWon() {
        PlayerModel stored = SaveUtility::LoadGameData();
        const PlayerMapData* map = stored.FindMap(Data().SelectedMap()->MapID);
        return map && map->Won;
    }
};

enum class Screen { Win, Lose, Death };

// Gold and rank are gains over what was stored before the match, not totals. The last field is the
// saved state of the map, which need not agree with the screen.
struct Ending {
    // Also becomes the name of the generated test, so it must be unique and hold only letters,
    // digits or underscores.
    std::string name;
    GameMod mode;
    std::string team;
    void (*cause)();
    Screen screen;
    int gold;
    int rank;
    bool won;
};

// GoogleTest finds this by argument lookup. Without it a failing row would be printed as raw
// bytes.
void PrintTo(const Ending& ending, std::ostream* out) {
    *out << ending.name;
}

// Only empties the clock. The match ends in a later frame, so callers must step or run it
// afterwards.
void ClockOut() {
    MatchFixture::Hud().timeCount = 0;
}
// The blow equals the full health of 100, and the null attacker means that nobody is credited.
void Die() {
    MatchFixture::Player().TakenDamage(100, nullptr);
}
void KillGloomers() {
    MatchFixture::KillAll(CharacterType::AIMonster);
}
void KillHumans() {
    MatchFixture::KillAll(CharacterType::AIHuman);
}
// Of the three gloomers the player kills the first and a human bot the other two. The side still
// wins, but the player comes second and gets 45 rank instead of 50.
void BeOutscored() {
    const auto gloomers = MatchFixture::Gloomers();
    for (std::size_t i = 0; i < gloomers.size(); ++i)
        gloomers[i]->TakenDamage(100, i == 0 ? Ref(MatchFixture::Player()) : MatchFixture::Humans()[0]);
}
void ReachGoal() {
    MatchFixture::Put(MatchFixture::Player(), {0, 0, 20});
}
void UseExit() {
    MatchFixture::Game().isWin = true;
}
// This arena has no cutscene, so the flag promises one that cannot play. The win has to come
// through all the same.
void UseExitWithoutItsCutscene() {
    MatchFixture::Game().haveCutscene = true;
    UseExit();
}

class MatchEndings : public MatchEnd, public ::testing::WithParamInterface<Ending> {};

TEST_P(MatchEndings, ShowTheirScreenAndSaveTheirPrize) {
    const Ending& ending = GetParam();
    // Read before the match starts, so the checks below see gains whatever the save already held.
    const int gold = Data().StoredGold();
    const float rank = Data().StoredRank();
    StartArena(ending.mode, ending.team);
    SkipOpening();
    HoldBots();

    ending.cause();
    // Has to outlast the slowest ending in the table, such as the two seconds that a Normal win
    // waits.
    RunFor(3.5);

    // All three canvases are compared, so a second screen showing by mistake fails as well.
    EXPECT_EQ(Hud().winCanvas->IsActiveInHierarchy(), ending.screen == Screen::Win);
    EXPECT_EQ(Hud().loseCanvas->IsActiveInHierarchy(), ending.screen == Screen::Lose);
    EXPECT_EQ(Hud().killedCanvas->IsActiveInHierarchy(), ending.screen == Screen::Death);
    EXPECT_EQ(Data().StoredGold() - gold, ending.gold);
    EXPECT_EQ(Data().StoredRank() - rank, ending.rank);
    if (ending.screen == Screen::Win) {
        EXPECT_EQ(Hud().goldTextWin->text, fmt::format("+{}", ending.gold));
        // A Normal win's title rewrites its rank text afterwards.
        if (ending.mode != GameMod::Normal)
            EXPECT_EQ(Hud().rankTextWin->text, fmt::format("+{} Points", ending.rank));
    } else if (ending.screen == Screen::Lose) {
        EXPECT_EQ(Hud().goldTextLose->text, fmt::format("+{}", ending.gold));
        EXPECT_EQ(Hud().rankTextLose->text, fmt::format("+{}", ending.rank));
    }
    EXPECT_EQ(StoredAsWon(), ending.won);
    EXPECT_TRUE(Camera::Main());
    // Survival keeps its gloomers because a respawned player goes on against the same wave.
    EXPECT_EQ(Gloomers().empty(), ending.mode != GameMod::Survival);
    EXPECT_EQ(log.TakeErrors("======> "), ending.cause == ReachGoal ? 1 : 0) << "the maze goal names who reached it";
}

// Losing on the clock can still pay, 50 gold and 25 rank in Normal, while a death pays nothing.
// JumpscareClockOut and InfinityMazeDeath show the death screen and yet leave the map saved as
// won.
INSTANTIATE_TEST_SUITE_P(
    Match, MatchEndings,
    ::testing::Values(Ending{"NormalWin", GameMod::Normal, "Human", KillGloomers, Screen::Win, 200, 50, true},
                      Ending{"NormalSecondPlace", GameMod::Normal, "Human", BeOutscored, Screen::Win, 200, 45, true},
                      Ending{"NormalClockOut", GameMod::Normal, "Human", ClockOut, Screen::Lose, 50, 25, false},
                      Ending{"NormalDeath", GameMod::Normal, "Human", Die, Screen::Death, 0, 0, false},
                      Ending{"MonsterWin", GameMod::Normal, "Monster", KillHumans, Screen::Win, 200, 50, true},
                      Ending{"MonsterClockOut", GameMod::Normal, "Monster", ClockOut, Screen::Lose, 50, 25, false},
                      Ending{"MonsterDeath", GameMod::Normal, "Monster", Die, Screen::Death, 0, 0, false},
                      Ending{"DeathMatchClockOut", GameMod::DeathMatch, "Human", ClockOut, Screen::Win, 100, 20, true},
                      Ending{"DeathMatchDeath", GameMod::DeathMatch, "Human", Die, Screen::Death, 0, 0, false},
                      Ending{"MazeGoal", GameMod::Maze, "Human", ReachGoal, Screen::Win, 100, 20, true},
                      Ending{"MazeClockOut", GameMod::Maze, "Human", ClockOut, Screen::Lose, 100, 15, false},
                      Ending{"SurvivalDeath", GameMod::Survival, "Human", Die, Screen::Death, 0, 0, false},
                      Ending{"JumpscareExit", GameMod::Jumpscare, "Human", UseExit, Screen::Win, 100, 0, true},
                      Ending{"JumpscareNoCutscene", GameMod::Jumpscare, "Human", UseExitWithoutItsCutscene, Screen::Win,
                             100, 0, true},
                      Ending{"JumpscareClockOut", GameMod::Jumpscare, "Human", ClockOut, Screen::Death, 0, 0, true},
                      Ending{"InfinityMazeDeath", GameMod::InfinityMaze, "Human", Die, Screen::Death, 0, 0, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(MatchEnd, ANormalWinComesTwoSecondsLateAndAddsToTheStoredGold) {
    StartArena(GameMod::Normal);
    const int stored = Data().StoredGold();
    // Makes the copy in memory differ from the save. The prize must be added to the stored gold,
    // so 9999 must not show up in the sum.
    Data().playerData.Gold = 9999;

    KillGloomers();
    // The checks at 1.8 s and 2.2 s enclose the two-second delay.
    RunFor(1.8);
    EXPECT_FALSE(Game().isGameOver);
    RunFor(0.4);
    EXPECT_TRUE(Game().isGameOver);
    EXPECT_EQ(Data().StoredGold(), stored + 200);
    EXPECT_EQ(Hud().goldTextWin->text, "+200");
}

TEST_F(MatchEnd, ADeathLooksUpBeforeItsScreenButAJumpscareClockOutDoesNot) {
    StartArena(GameMod::Normal);
    Die();
    // The camera turn takes rotationTime, so the screen must be missing 0.2 s before its end and
    // present 0.2 s after.
    RunFor(Game().rotationTime - 0.2f);
    EXPECT_FALSE(Hud().killedCanvas->IsActiveSelf());
    RunFor(0.4);
    EXPECT_TRUE(Hud().killedCanvas->IsActiveSelf());

    StartArena(GameMod::Jumpscare);
    SkipOpening();
    ClockOut();
    Step(2);
    EXPECT_TRUE(Hud().killedCanvas->IsActiveSelf());
}

TEST_F(MatchEnd, AMazeReviveRestartsTheRunWithMoreTimeAndFreshGloomers) {
    StartArena(GameMod::Maze);
    SkipOpening();
    const Vec3 start = Player().GetTransform().Position();
    // Far from the start, so that staying where the player died would fail the position check.
    Put(Player(), {30, 0, 0});
    Player().HasJetPack = true;
    Hud().JetPackActive();
    Die();
    RunFor(2);
    const float time = Hud().timeCount;

    Game().RevivePlayer();
    // Read before another frame runs, so the clock has not ticked and the 90 s can be compared
    // exactly.
    EXPECT_EQ(Hud().timeCount, time + 90);
    RunFor(0.5);
    EXPECT_TRUE(Near(Player().GetTransform().Position(), start, 0.2f));
    EXPECT_EQ(Player().currentHealth, 100);
    EXPECT_FALSE(Player().HasJetPack);
    EXPECT_EQ(Gloomers().size(), 3u);
    EXPECT_EQ(Camera::Main(), Game().plCam);
    EXPECT_FALSE(Hud().killedCanvas->IsActiveSelf());
}

TEST_F(MatchEnd, AnOverviewOutAtADeathFliesBackToTheRevivedPlayer) {
    StartArena(GameMod::Maze);
    SkipOpening();
    HoldBots();
    Put(Player(), {30, 0, 0});
    Game().MazeEyeFunction();
    RunFor(2);
    Die();
    // Its 15 s run out behind the death screen.
    RunFor(20);
    Game().RevivePlayer();
    // The flight back takes three camera moves. The checks 0.1 s before and after its end catch
    // the change of camera.
    const float flight = 3 * Game().rotationTime;
    RunFor(flight - 0.1f);
    EXPECT_EQ(Camera::Main(), Game().startCam);
    // Not where the player died, 30 m off.
    EXPECT_LT(glm::distance(Game().startCam->GetTransform().Position(), Game().plCam->GetTransform().Position()), 3);
    RunFor(0.2);
    EXPECT_EQ(Camera::Main(), Game().plCam);
}

TEST_F(MatchEnd, AMatchPaysOnlyOnce) {
    StartArena(GameMod::DeathMatch);
    const int gold = Data().StoredGold();
    ClockOut();
    Step(2);
    // With the clock still at zero the match meets its end again. It must finish a second time
    // without paying another 100 gold.
    Game().isGameOver = false;
    Step(2);
    EXPECT_TRUE(Game().isGameOver);
    EXPECT_EQ(Data().StoredGold(), gold + 100);
}

TEST_F(MatchEnd, APrizeDoesNotOverflowAFullPurse) {
    // A DeathMatch win pays 100, which would overflow a signed int from here, so the sum has to
    // stop at this limit.
    constexpr int most = std::numeric_limits<int>::max();
    Data().AddGold(most);
    StartArena(GameMod::DeathMatch);
    ClockOut();
    Step(2);
    EXPECT_EQ(Data().StoredGold(), most);
}

TEST_F(MatchEnd, ASurvivalRespawnRejoinsTheWaveUnderArmour) {
    StartArena(GameMod::Survival);
    SkipOpening();
    Die();
    RunFor(2);
    // Compared with the position two seconds later, to show that the wave stands still while the
    // player is dead.
    const Vec3 waiting = Gloomers()[0]->GetTransform().Position();
    RunFor(2);
    EXPECT_TRUE(Near(Gloomers()[0]->GetTransform().Position(), waiting, 0.1f));

    Game().RespawnPlayerModAI(Data().FindGunByName("Gatling"), true);
    HoldBots();
    // The armour must last beyond 14 s and be gone by 15.5 s.
    RunFor(14);
    EXPECT_TRUE(Player().ArmorBuff);
    RunFor(1.5);
    EXPECT_FALSE(Player().ArmorBuff);
    EXPECT_FALSE(Game().isGameOver);
    EXPECT_EQ(Gloomers().size(), 1u);
}

} // namespace
} // namespace gloomers
