// The waves of Survival.
#include "match/driver/GameManager.h"

#include "ads/game/AdsManager.h"
#include "engine/ui/Text.h"
#include "match/spawn/SpawnController.h"
#include "screens/match/UIController.h"

namespace gloomers::Vandor {
namespace {

/// The share of the wave bar that one wave fills: it is full when the fifth begins.
constexpr float TotalCurrentFill = 0.25f;

} // namespace

void GameManager::InitializeModAI() {
    GamePause = true;
    CurrentWave = 1;
    // Waves count from 1 but the table from 0, so wave 1 takes entry 0 of TotalMonsterPerWave.
    for (int wave = 1; wave <= WaveNum; ++wave)
        MonsterPerWave[wave] = TotalMonsterPerWave.at(wave - 1);
    UIController::Ins().TextKillWaveUpdate(0, WaveTotal());
    BossPerWave[WaveNum] = BossNum.at(0);
    numberMonster = MonsterPerWave[1];
    // One kill's share of the bar: a wave of 10 with no boss gives 0.25 / 10 = 0.025.
    FillPerWave = TotalCurrentFill / static_cast<float>(WaveTotal());
    spawnController->SpawnBotSurvivalMod(MonsterPerWave[1], 0, 1, false);
}

// Counts from TotalMonsterPerWave and not from MonsterPerWave, which falls with every kill, so the
// total holds steady while a wave is fought.
int GameManager::WaveTotal() const {
    return TotalMonsterPerWave.at(CurrentWave - 1) + numBoss;
}

// Has to be called repeatedly: it returns while the current wave has monsters left, then each call
// runs the countdown, and the call that finds it finished starts the next wave.
void GameManager::WaveUp() {
    if (Mod != GameMod::Survival)
        return;
    if (CurrentWave == WaveNum)
        lastWave = true;
    if (MonsterPerWave[CurrentWave] > 0 || CurrentWave >= WaveNum)
        return;

    UIController& hud = UIController::Ins();
    hud.CountStartWave();
    if (hud.timeCount > 0)
        return;

    AdsManager::Instance()->ShowInterstitial(false);
    const bool bossWave = BossPerWave.contains(hasPreviousBoss ? CurrentWave : CurrentWave + 1);
    hasPreviousBoss = bossWave;
    currentKillWave = 0;
    // CurrentWave moves first and numBoss follows, because WaveTotal reads both: 8 monsters and 1
    // boss give 9.
    ++CurrentWave;
    numBoss = bossWave ? BossPerWave[CurrentWave] : 0;
    hud.waveText->text = "Wave " + std::to_string(CurrentWave);
    hud.TextKillWaveUpdate(0, WaveTotal());
    spawnController->SpawnBotSurvivalMod(MonsterPerWave[CurrentWave], numBoss, CurrentWave, bossWave);
    numberMonster = WaveTotal();
    CountOnKill();
    FillPerWave = TotalCurrentFill / static_cast<float>(WaveTotal());
    hud.IsWaveCounting = false;
}

void GameManager::DecreaseWaveMonster() {
    if (Mod != GameMod::Survival)
        return;
    if (const auto bosses = BossPerWave.find(CurrentWave); bosses != BossPerWave.end())
        --bosses->second;
    --MonsterPerWave[CurrentWave];
    ++currentKillWave;
    // Carries over from wave to wave, so four cleared waves of 0.25 each add up to a full bar.
    killFillAmount += FillPerWave;
    UIController& hud = UIController::Ins();
    hud.TextKillWaveUpdate(currentKillWave, WaveTotal());
    hud.UpdateScaleWave(killFillAmount);
}

} // namespace gloomers::Vandor
