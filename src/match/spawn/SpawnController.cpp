/*
 * Fills a match with bots for its various modes. The mode methods go through SpawnBot,
 * SpawnMazeBot or straight to SpawnAt, which takes a named object from the pool, initialises its
 * stats and gives it an area to patrol; the caller then adds what its mode needs, such as a
 * scoreboard row, a size or a target. PositionByShape supplies the places. The deathmatch routines
 * bring bots back over time, and share the team counts with GameManager.
 */
#include "match/spawn/SpawnController.h"

#include "ads/remote/FirebaseRemoteData.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Random.h"
#include "match/actors/CharacterStats.h"
#include "match/audio/NearbyEnemyDetect.h"
#include "match/base/ConstantString.h"
#include "match/bots/BaseBot.h"
#include "match/bots/BehindCam.h"
#include "match/bots/BotAtkController.h"
#include "match/bots/BotPatrollingController.h"
#include "match/bots/BotStateMachine.h"
#include "match/data/DataManager.h"
#include "match/driver/GameManager.h"
#include "match/driver/MatchPools.h"
#include "match/spawn/MapPatrolling.h"
#include "match/spawn/SpawnPoints.h"
#include "screens/match/UIController.h"
#include "screens/match/UIScoreBoard.h"

namespace gloomers {
namespace {

using ConstantString::BOTNAMES;
using Vandor::GameManager;

constexpr float JumpscareScale = 1.3f;
constexpr float BossScale = 1.6f;
constexpr float DropHeight = 50;
constexpr float DropDamage = 5;

// The last name is kept for monsters. The integer range leaves out its upper end, so with five
// names humans draw from 0 to 3.
const std::string& DrawBotName(CharacterType type) {
    const int human = Random::Range(0, static_cast<int>(BOTNAMES.size()) - 1);
    return type == CharacterType::AIHuman ? BOTNAMES[human] : BOTNAMES.back();
}

/// Puts the player on the scoreboard when the team is theirs. Gives the first row left for bots.
int EnlistPlayer(const std::string& team) {
    GameManager& game = GameManager::Ins();
    if (team != game.CurrentPlayerTeam)
        return 0;
    game.boardTeam.push_back(game.playerStats);
    ++(game.IsMonsterSide() ? game.numberMonster : game.numberHuman);
    return 1;
}

/// Puts a bot on the scoreboard when it is of the player's side.
void EnlistBot(CharacterStats& bot, int index) {
    GameManager& game = GameManager::Ins();
    if (!bot.CompareTag(game.CurrentPlayerTeam))
        return;
    UIScoreBoard* board = UIController::Ins().board.Get();
    bot.IndexHuman = index;
    // A bot from the pool may still have the board attached from an earlier life. Removing it
    // first keeps one kill from being reported twice.
    bot.killCountEvent.Remove(board);
    bot.killCountEvent.Add(board, &UIScoreBoard::UpdateKillCountBoard);
    game.boardTeam.emplace_back(bot);
}

} // namespace

SpawnController::Side SpawnController::DrawSide() {
    return Random::Range(0, 2) == 0 ? Side::A : Side::B;
}

Ref<MapPatrolling> SpawnController::Area(Side side) const {
    return side == Side::A ? spawnPoint : spawnPoint2;
}

Vec3 SpawnController::PositionByShape(Side side) const {
    // The first area's shape decides for both sides, and the sphere branch does not look at the
    // side at all.
    if (spawnPoint->Shape == AreaShape::Sphere) {
        constexpr float reach = 100;
        constexpr float height = 5;
        const auto found = NavMesh::SamplePosition(Random::InsideUnitSphere() * spawnPoint->range, reach);
        return found ? Vec3{found->x, height, found->z} : Vec3(0);
    }
    const float height = spawnPoint->GetTransform().Position().y;
    const Vec3 drawn = Math::Flat(Area(side)->RandomPointInRect()) + Axis::Up * height;
    // The navigation mesh gives only x and z. The height is the first area's, also for side B and
    // when no point is found.
    return Math::Flat(NavMesh::SamplePosition(drawn).value_or(Vec3(0))) + Axis::Up * height;
}

Ref<CharacterStats> SpawnController::SpawnAt(const std::string& name, Vec3 position, Side patrol, bool monster3D,
                                             bool boss) {
    const Ref<SceneObject> object = MatchPools::Spawn(ConstantString::POOLNAME, name, position);
    // An empty result means that the pool gave no object, or one without CharacterStats.
    const Ref<CharacterStats> bot = object ? object->GetComponent<CharacterStats>() : nullptr;
    if (!bot)
        return {};
    bot->InitializeStats(nullptr, false, monster3D, boss);
    bot->botPatrollingController->CentrePoint = Area(patrol);
    if (bot->behindCam)
        bot->behindCam->PlCam = GameManager::Ins().plCam;
    return bot;
}

void SpawnController::SpawnBot(CharacterType type, int index) {
    const std::string& name = DrawBotName(type);
    const Side side = DrawSide();
    const auto bot = SpawnAt(name, PositionByShape(side), side);
    if (!bot)
        return;
    EnlistBot(*bot, index);
    if (type != CharacterType::AIHuman)
        DataManager::Instance()->InitializeGloomer(*bot);
}

void SpawnController::SpawnMazeBot(CharacterType type, int index) {
    const bool human = type == CharacterType::AIHuman;
    const std::string& name = DrawBotName(type);
    // Humans start in area A and monsters in area B, but both patrol B, so the humans are drawn
    // towards the far side.
    const auto bot = SpawnAt(name, PositionByShape(human ? Side::A : Side::B), Side::B);
    if (!bot)
        return;
    EnlistBot(*bot, index);
    if (!human)
        DataManager::Instance()->InitializeGloomerMaze(*bot);
}

void SpawnController::SpawnTeam(int number, CharacterType type, const std::string& team) {
    const int first = EnlistPlayer(team);
    for (int i = 0; i < number; ++i)
        SpawnBot(type, first + i);
}

void SpawnController::SpawnTeamMaze(int number, CharacterType type, const std::string& team) {
    const int first = EnlistPlayer(team);
    for (int i = 0; i < number; ++i)
        SpawnMazeBot(type, first + i);
}

void SpawnController::SpawnGBotDeadMatch(int number) {
    for (int i = 0; i < number; ++i)
        SpawnBot(CharacterType::AIMonster, i);
    // Without this, a second call would leave two routines running, each bringing in monsters.
    StopRoutine(spawnBotDM);
    // The number is passed by value, so the routine remembers the full strength while the live
    // count falls.
    spawnBotDM = StartRoutine(RespawnGloomers(GameManager::Ins().numberMonster));
}

Routine SpawnController::RespawnGloomers(int number) {
    while (true) {
        co_await Seconds{gBotTimeSpawn};
        GameManager& game = GameManager::Ins();
        // Monsters return only as a whole group: while one is left, or once the match is over, the
        // routine just waits another interval.
        if (game.numberMonster > 0 || game.isGameOver)
            continue;
        game.numberMonster = number;
        game.CountOnKill();
        for (int i = 0; i < number; ++i)
            SpawnBot(CharacterType::AIMonster, i);
    }
}

void SpawnController::SpawnHumanDeadMatch() {
    const GameManager& game = GameManager::Ins();
    // The count is copied into the call before EnlistPlayer raises it. With 4 humans and the
    // player on that team, 4 bots are spawned and the count becomes 5.
    if (!game.IsMonsterSide())
        SpawnTeam(game.numberHuman, CharacterType::AIHuman, ConstantString::HUMAN_TAG);
}

Routine SpawnController::SpawnHumanDM(int number) {
    while (true) {
        co_await Seconds{humanBotTimeSpawn};
        GameManager& game = GameManager::Ins();
        // Brings back one human at a time, and only when a row is waiting in CurrentTeamIndex. The
        // new bot takes the row at the front of the queue.
        if (game.IsMonsterSide() || game.numberHuman >= number || game.CurrentTeamIndex.empty())
            continue;
        ++game.numberHuman;
        game.CountOnKill();
        SpawnBot(CharacterType::AIHuman, game.CurrentTeamIndex.front());
        game.CurrentTeamIndex.pop_front();
    }
}

Vec3 SpawnController::NextJumpscarePosition() {
    if (!spawnPoints || spawnPoints->listPoint.empty())
        return PositionByShape(Side::B);
    const Vec3 position = spawnPoints->listPoint.at(spawnIndex)->Position();
    // Goes round the points in order and carries on between calls: with three points, two gloomers
    // take 0 and 1, and the next call starts at 2.
    spawnIndex = (spawnIndex + 1) % spawnPoints->listPoint.size();
    return position;
}

void SpawnController::InitializeGloomerJumpscare(CharacterStats& gloomer) const {
    gloomer.Wear(*Random::Pick(gloomers), FirebaseRemoteData::GLOOMERDMGREMOTE());
}

void SpawnController::SpawnGBotJumpscare(int number, float detectRangeMul, float sizeMul) {
    const auto nearby = GameManager::Ins().playerStats->GetComponent<NearbyEnemyDetect>();
    for (int i = 0; i < number; ++i) {
        CharacterStats& gloomer = *SpawnAt(BOTNAMES.back(), NextJumpscarePosition(), Side::B);
        // The multiplier comes on top of the mode's own scale, so a sizeMul of 2 gives 2.6.
        gloomer.GetTransform().SetLocalScale(Vec3(JumpscareScale * sizeMul));
        gloomer.ScaleDetectRange(detectRangeMul);
        if (nearby)
            nearby->AddEnemyToList(gloomer);

        InitializeGloomerJumpscare(gloomer);
        BaseBot& bot = *gloomer.GetComponent<BaseBot>();
        bot.botAttackController->SetSpeed(bot);
    }
}

void SpawnController::SpawnGBotInfiniteMaze(int number, CharacterType type) {
    for (int i = 0; i < number; ++i) {
        const std::string& name = DrawBotName(type);
        const Side side = DrawSide();
        // The bot belongs 50 units above its ground point. This position is used twice, for the
        // spawn and again once falling mode is set.
        const Vec3 sky = PositionByShape(side) + Axis::Up * DropHeight;
        const auto bot = SpawnAt(name, sky, side);
        if (!bot)
            continue;
        BotStateMachine& machine = *bot->GetComponent<BotStateMachine>();
        machine.SetFallingMode();
        machine.Jumpable = true;
        // The agent has put it on the ground meanwhile.
        bot->GetTransform().SetPosition(sky);
        if (type == CharacterType::AIHuman)
            continue;
        bot->CurrentTarget = GameManager::Ins().playerStats->GetObject();
        DataManager::Instance()->InitializeGloomer(*bot);
        // Set after InitializeGloomer, so that this fixed value is the one that stands.
        bot->Damage = DropDamage;
    }
}

void SpawnController::SpawnBotSurvivalMod(int monNum, int bossNum, int wave, bool boss) {
    if (boss)
        SpawnSurvivalGroup(bossNum, wave - 1, true);
    // Waves count from 1 and templates from 0. In wave 3 with a boss, the boss uses template 2 and
    // the others template 1; without a boss, the others use template 2. A boss therefore needs
    // wave 2 or later.
    SpawnSurvivalGroup(monNum, boss ? wave - 2 : wave - 1, false);
}

void SpawnController::SpawnSurvivalGroup(int count, int templateIndex, bool boss) {
    const std::string& name = ConstantString::BOT3DNAMES.at(templateIndex);
    for (int i = 0; i < count; ++i) {
        const Side side = DrawSide();
        CharacterStats& monster = *SpawnAt(name, PositionByShape(side), side, true, boss);
        // The plain size is written as well, because a pooled object may still have the scale of
        // an earlier use.
        monster.GetTransform().SetLocalScale(Vec3(boss ? BossScale : 1));
        monster.SetVoice(Random::Pick(ConstantString::SOUNDBOTNAME));
        EnlistBot(monster, i);
    }
}

} // namespace gloomers
