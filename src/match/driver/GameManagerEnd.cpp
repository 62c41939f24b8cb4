// The end of a match, its pay-out, and the ways back into it.
#include "match/driver/GameManager.h"

#include "ads/game/HandleFireBase.h"
#include "engine/animation/Tween.h"
#include "engine/render/Camera.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/actors/CharacterStats.h"
#include "match/audio/AudioManager.h"
#include "match/base/CacheComponent.h"
#include "match/base/ConstantString.h"
#include "match/base/RankPointController.h"
#include "match/data/DataManager.h"
#include "match/data/PlayerDataChange.h"
#include "match/driver/MatchPools.h"
#include "screens/match/StatsController.h"
#include "screens/match/UIController.h"
#include "screens/match/UIKilledCanvas.h"
#include "screens/tutorial/IngameTutorial.h"

#include <utility>

namespace gloomers::Vandor {
namespace {

// Added to the time left: a revive with 20 seconds on the clock continues with 110.
constexpr float ReviveSeconds = 90;
constexpr float RespawnArmorSeconds = 15;

void MarkMapWon() {
    DataManager& data = *DataManager::Instance();
    // A map that was started without the map screen has no progress entry yet.
    data.GetMapData();
    const MapData* map = data.SelectedMap();
    PlayerMapData* progress = map ? data.playerModel.FindMap(map->MapID) : nullptr;
    // `exchange` returns the old value, so the data is saved only when the map turns from not won
    // to won. Without a selected map or an entry nothing happens.
    if (progress && !std::exchange(progress->Won, true))
        data.SaveGameData();
}

// Runs for a death as well as for a result, before either screen is opened.
void ClearHudForEnd() {
    UIController& hud = UIController::Ins();
    hud.HideMrecUI();
    IngameTutorial::Ins().HideShotTut();
    AudioManager::Instance()->SetSoundAudible(false);
    hud.armorFillContainer->SetActive(false);
    hud.staminaFillContainer->SetActive(false);
}

} // namespace

// `mod` and the member `Mod` are different things. `Mod` is the mode being played and decides
// about the pool and the map's win, while `mod` only selects how `PayOut` finds the rank points.
// `ReloadHandler` can pass Normal in any mode because the killed path returns before the pay-out.
void GameManager::HandlerGameOver(SceneObject& canvas, int goldBns, int rankBns, bool killedCvas, bool lose,
                                  GameMod mod) {
    // Further calls for the same ending stop here. `ReturnToPlay` lowers the flag, so a revived
    // player can end the match again.
    if (isGameOver)
        return;
    // The map's win and the pay-out land together.
    PlayerDataChange change;
    // A survival wave goes on after a respawn.
    if (Mod != GameMod::Survival)
        MatchPools::ReturnAll(ConstantString::POOLNAME);
    // In the infinite maze a lost match counts as a win of the map too.
    if (!lose || Mod == GameMod::InfinityMaze)
        MarkMapWon();
    ClearHudForEnd();
    // Must be up before `PauseGame` sets the time scale to 0, or `OnUpdate` would put it back to
    // 1.
    isGameOver = true;

    // Leaves before `finishOnce` is touched, so a match that goes on after a death can still pay
    // at its real end.
    if (killedCvas) {
        ShowDeath(canvas);
        return;
    }
    ShowResult(canvas);
    if (!std::exchange(finishOnce, true))
        PayOut(goldBns, rankBns, lose, mod);
}

// Called through the `dieEventReload` that `OnStart` subscribes to.
void GameManager::ReloadHandler() {
    UIController& hud = UIController::Ins();
    if (Mod == GameMod::Survival)
        hud.JetPackDeactive();
    HandlerGameOver(*hud.killedCanvas, 0, 0, true, true, GameMod::Normal);
}

void GameManager::ShowDeath(SceneObject& canvas) {
    SwitchToSecondCam();
    UIController::Ins().dieCanvas->GetObject().SetActive(true);
    // A Jumpscare death pauses at once, without the turn to the sky.
    if (Mod == GameMod::Jumpscare) {
        PauseGame(canvas);
        return;
    }
    // The pause waits for the turn to complete. The callback runs after this method has returned,
    // so it holds the canvas as a `Ref` of its own.
    TurnSecondCamSkyward([this, screen = Ref(canvas)] { PauseGame(*screen); });
}

// Unlike `PauseGame`, this leaves the time scale alone.
void GameManager::ShowResult(SceneObject& canvas) {
    UIController& hud = UIController::Ins();
    SwitchToSecondCam();
    playerStats->GetObject().SetActive(false);
    canvas.SetActive(true);
    if (Mod == GameMod::Survival)
        hud.BGAllImg->color = Colors::Black;
    hud.bgAll->SetActive(true);
}

void GameManager::PayOut(int goldBns, int rankBns, bool lose, GameMod mod) {
    DataManager& data = *DataManager::Instance();
    PlayerBaseData& player = data.playerData;
    const bool byPlace = !lose && mod == GameMod::Normal;
    // A win paid as Normal takes its points from the player's place on the board and ignores
    // `rankBns`. Any other ending uses `rankBns` as given.
    const int points = byPlace ? RankPointController::GetPlayerPlace(boardTeam, playerStats) : rankBns;
    goldPaid = goldBns;
    // Rank and gold both start from the stored values, not from what `playerData` holds at the
    // moment. Gold is refreshed before `AddGold` is called with the bonus.
    player.CurrentRank = data.StoredRank() + static_cast<float>(points);
    player.Gold = data.StoredGold();
    data.AddGold(goldBns);

    UIController& hud = UIController::Ins();
    (lose ? hud.goldTextLose : hud.goldTextWin)->text = "+" + std::to_string(goldBns);
    (lose ? hud.rankTextLose : hud.rankTextWin)->text = "+" + std::to_string(points) + (lose ? "" : " Points");
}

void GameManager::PauseGame(SceneObject& canvas) {
    UIController& hud = UIController::Ins();
    Time::SetScale(0);
    canvas.SetActive(true);
    hud.bgAll->SetActive(true);
    hud.dieCanvas->GetObject().SetActive(false);
    // Only a human player in survival gets the real wave: dying in wave 4 passes 4, everything
    // else passes 1.
    const int wave = Mod == GameMod::Survival && !IsMonsterSide() ? CurrentWave : 1;
    CacheComponent<UIKilledCanvas>::GetComponent(canvas)->ActiveContent(secondCam, IsMonsterSide(), wave);
}

void GameManager::PauseGameCustom() {
    UIController& hud = UIController::Ins();
    hud.HideMrecUI();
    PauseGame(*hud.killedCanvas);
    // Goes through every pool that is found, where `HandlerGameOver` asks for `POOLNAME` alone.
    for (const Ref<Pool>& pool : FindObjectsOfType<Pool>())
        pool->DespawnAll();
}

// The part shared by a revive and a survival respawn. `finishOnce` keeps its value, so coming back
// doesn't allow a second pay-out.
void GameManager::ReturnToPlay(const GunData* gData, bool reward) {
    // This also ends the freeze: with `isPause` down, the next `OnUpdate` sets the time scale back
    // to 1.
    isGameOver = false;
    SwitchToPlayerCam();
    playerStats->InitializeStats(gData, reward, false, false);
    UIController& hud = UIController::Ins();
    hud.bgAll->SetActive(false);
    hud.ReloadTxt->SetActive(false);
    hud.BonusAmmo->GetObject().SetActive(false);
    hud.killedCanvas->SetActive(false);
}

void GameManager::RevivePlayer() {
    UIController& hud = UIController::Ins();
    if (UseTime)
        hud.timeCount += ReviveSeconds;
    SendEnemiesAfter(nullptr);
    ReturnToPlay(nullptr, false);
    hud.HideUIController(true);
    hud.HideInteract();
    // Lowers the flags of the jumpscare death, so those who wait on `GameTempPause` move again.
    GameTempPause = false;
    UiKilledCustom = false;

    if (Mod == GameMod::Jumpscare) {
        SpawnJumpscareGloomers();
        ShowHintRevive();
    } else if (Mod == GameMod::Maze) {
        // The pool is emptied before the spawn; in the reverse order the new gloomers could be
        // returned with the rest.
        MatchPools::ReturnAll(ConstantString::POOLNAME);
        SpawnMonsterMazeMap();
    }
    if (hud.Indicator)
        hud.Indicator->SetActive(true);
    StartRoutine(PutPlayerAt(playerSpawnPos));
    // Raised without waiting for `PutPlayerAt`, so listeners can run while the player's controller
    // is still off.
    onRevive.Raise();

    if (const MapData* map = DataManager::Instance()->SelectedMap()) {
        HandleFireBase::Instance()->LogEventWithParameterString("btn_revive_mode_id", "mode_id",
                                                                std::to_string(map->MapID));
    }
}

// The wave simply goes on: unlike `RevivePlayer`, this neither moves the player nor adds time, and
// it doesn't raise `onRevive`.
void GameManager::RespawnPlayerModAI(const GunData* gData, bool reward) {
    ReturnToPlay(gData, reward);
    UIController& hud = UIController::Ins();
    // Without gun data the icon stays as it was.
    if (gData)
        hud.statsControllerUI->gunIcon->sprite = gData->GunIconUI;
    hud.currentCd = RespawnArmorSeconds;
    playerStats->ArmorBuff = true;
}

} // namespace gloomers::Vandor
