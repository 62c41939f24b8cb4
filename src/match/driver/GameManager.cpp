/*
 * Sets a match up for its mode and then ticks it every frame. `OnStart` first reads the player's
 * choices, since spawning, the scoreboard and the HUD all depend on the mode and the team found
 * there. `OnUpdate` then maintains the time scale, the waves, the bots' start delay and the
 * infinite maze's supply of gloomers. `numberHuman` and `numberMonster` link the parts: they serve
 * as spawn amounts and as the enemy count on the HUD.
 */
#include "match/driver/GameManager.h"

#include "engine/physics/CharacterController.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "match/actors/CharacterStats.h"
#include "match/audio/AudioManager.h"
#include "match/base/ConstantString.h"
#include "match/data/DataManager.h"
#include "match/spawn/MapNavmesh.h"
#include "match/spawn/SpawnController.h"
#include "match/weapons/PlayerAtkMelee.h"
#include "screens/match/UIController.h"
#include "screens/match/UIScoreBoard.h"

#include <algorithm>
#include <utility>

namespace gloomers::Vandor {
namespace {

using ConstantString::HUMAN_TAG;
using ConstantString::MONSTER_TAG;

constexpr int FrameRate = 60;
constexpr float BotStartDelay = 3;

// The HUD's clock at the start, in seconds.
constexpr float DeathMatchSeconds = 180;
constexpr float MazeSeconds = 180;
constexpr float FirstWaveSeconds = 5;
// Roughly 317 years, so the clock doesn't run out in practice.
constexpr float EndlessSeconds = 1e10f;

constexpr int DeathMatchExtraMonsters = 5;

// The infinite maze drops gloomers in batches, while a whole batch still fits.
constexpr int DropBatch = 5;
constexpr int MostDropped = 30;
constexpr float FirstDropSeconds = 5;
constexpr float DropSeconds = 10;

} // namespace

void GameManager::OnStart() {
    Time::SetTargetFrameRate(FrameRate);
    // Has to come before `ModSpawn` and `InitializeBoard`, which use the `Mod` and
    // `CurrentPlayerTeam` that it sets.
    LoadModeAndTeam();
    playerStats->dieEventReload.Add(this, &GameManager::ReloadHandler);
    playerStats->killHumanUIEvent.Add(this, &GameManager::KillHumanTextShow);
    ModSpawn();
    UIController::Ins().board->InitializeBoard(CurrentPlayerTeam);
    // The maze equips the player at the end of its intro.
    if (Mod != GameMod::Maze)
        DataManager::Instance()->LoadPlayerData();
    // `RevivePlayer` brings the player back to this point.
    playerSpawnPos = playerStats->GetTransform().Position();
    spawnTimer = FirstDropSeconds;
}

void GameManager::LoadModeAndTeam() {
    const PlayerBaseData& choices = DataManager::Instance()->playerData;
    Mod = choices.PlayerModSelected;
    // Reads `Mod`, so it can't move above the assignment. It does nothing outside the maze.
    ChangeCamMod();
    CurrentPlayerTeam = choices.Team;
    if (IsMonsterSide()) {
        UIController& hud = UIController::Ins();
        hud.staminaFillContainer->SetActive(true);
        hud.RewardUIContainer->SetActive(false);
        GBotCamTPS();
        playerStats->playerAtkMelee->SetEnabled(true);
    }
    // The team's name serves as tag and as layer name, so a layer with the same name has to exist.
    playerStats->GetObject().SetTag(CurrentPlayerTeam);
    playerStats->GetObject().SetLayer(Layers::FromName(CurrentPlayerTeam));
}

void GameManager::ModSpawn() {
    UIController& hud = UIController::Ins();
    switch (Mod) {
    case GameMod::Normal:
        spawnController->SpawnTeam(numberMonster, CharacterType::AIMonster, MONSTER_TAG);
        spawnController->SpawnTeam(numberHuman, CharacterType::AIHuman, HUMAN_TAG);
        break;
    case GameMod::DeathMatch:
        hud.timeCount = DeathMatchSeconds;
        // Raises the member itself and not just the amount spawned, so the HUD agrees: a map set
        // to 10 spawns 15 and shows "15 Gloomers".
        numberMonster += DeathMatchExtraMonsters;
        spawnController->SpawnTeam(numberHuman, CharacterType::AIHuman, HUMAN_TAG);
        spawnController->SpawnGBotDeadMatch(numberMonster);
        break;
    // Only the human bots are spawned here. The maze's gloomers come from `SpawnMonsterMazeMap`,
    // which is a separate call.
    case GameMod::Maze:
        hud.timeCount = MazeSeconds;
        StartRoutine(PutPlayerAt(mapNavmesh->GetStartPoint()));
        spawnController->SpawnTeamMaze(numberHuman, CharacterType::AIHuman, HUMAN_TAG);
        break;
    case GameMod::Survival:
        hud.timeCount = FirstWaveSeconds;
        numberHuman = 1;
        InitializeModAI();
        break;
    case GameMod::Jumpscare:
        hud.timeCount = limitedTime;
        // No human bots are spawned in this mode, so the count stands for the player alone.
        numberHuman = 1;
        SpawnJumpscareGloomers();
        break;
    case GameMod::InfinityMaze:
        hud.timeCount = EndlessSeconds;
        spawnController->SpawnGBotInfiniteMaze(DropBatch, CharacterType::AIMonster);
        spawnController->SpawnTeam(numberHuman, CharacterType::AIHuman, HUMAN_TAG);
        break;
    }
    // Set for every mode. `CountOnKill` comes last because the cases above may change the numbers
    // it shows.
    startCount = BotStartDelay;
    CountOnKill();
}

void GameManager::OnUpdate() {
    // Runs every frame, so a time scale set elsewhere lasts only while one of these two flags is
    // up.
    if (!isGameOver && !isPause)
        Time::SetScale(1);
    AudioManager::Instance()->Pause("BG1");
    WaveUp();
    if (!tutorialPerforming)
        startCount -= Time::Delta();
    if (isGameOver)
        UIController::Ins().HideMrecUI();
    else if (Mod == GameMod::InfinityMaze)
        TopUpInfiniteMaze();
    // Counts down in every mode and on below zero, but only `TopUpInfiniteMaze` reads it.
    spawnTimer -= Time::Delta();
}

void GameManager::TopUpInfiniteMaze() {
    // With 25 counted a batch still fits, making 30; with 26 it has to wait. A refusal leaves the
    // timer alone, so once the time is up the batch drops as soon as there is room.
    if (numberMonster + DropBatch > MostDropped || spawnTimer > 0)
        return;
    spawnController->SpawnGBotInfiniteMaze(DropBatch, CharacterType::AIMonster);
    spawnTimer = DropSeconds;
    numberMonster += DropBatch;
    CountOnKill();
}

void GameManager::SpawnJumpscareGloomers() {
    spawnController->SpawnGBotJumpscare(numberMonster, detectRangeMul, monsterSizeMul);
}

void GameManager::SpawnMonsterMazeMap() {
    spawnController->SpawnTeamMaze(numberMonster, CharacterType::AIMonster, MONSTER_TAG);
}

Routine GameManager::PutPlayerAt(Vec3 position) {
    constexpr float settleSeconds = 0.1f;
    const Ref<CharacterController> body = playerStats->GetComponent<CharacterController>();
    body->SetEnabled(false);
    body->GetTransform().SetPosition(position);
    co_await Seconds{settleSeconds};
    body->SetEnabled(true);
}

bool GameManager::IsMonsterSide() const {
    return CurrentPlayerTeam == MONSTER_TAG;
}

// Seen from the player's team: on the monster side the humans are the enemies.
int GameManager::EnemyCount() const {
    return IsMonsterSide() ? numberHuman : numberMonster;
}

void GameManager::CountOnKill() {
    UIController::Ins().textCountUnit->text =
        std::to_string(EnemyCount()) + (IsMonsterSide() ? " Humans" : " Gloomers");
}

void GameManager::KillHumanTextShow() {
    UIController::Ins().ShowKillHumanText();
}

void GameManager::RemoveFromBoardTeam(int index) {
    // Matches on the `IndexHuman` that a member carries, not on its place in the vector. An index
    // that isn't found changes nothing.
    const auto member = std::ranges::find(boardTeam, index, [](const auto& stats) { return stats->IndexHuman; });
    if (member != boardTeam.end())
        boardTeam.erase(member);
}

void GameManager::HealPlayer() {
    playerStats->Heal();
}

void GameManager::BackToMusicHome() {
    // The first call sets `runOnce` and copies the setting. Later calls find the flag up and leave
    // "Music" as it is.
    if (!std::exchange(runOnce, true))
        Preferences::SetInt("Music", Preferences::GetInt("MusicBG"));
}

void GameManager::PlayAudioEvent(const AudioClip& clip) {
    // An empty clip is dropped here, so listeners aren't raised for it.
    if (clip)
        onPlayEventSound.Raise(clip);
}

} // namespace gloomers::Vandor
