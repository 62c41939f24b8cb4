// When each mode is won or lost, and what that is worth.
#include "match/driver/GameManager.h"

#include "match/actors/CharacterStats.h"
#include "match/audio/NearbyEnemyDetect.h"
#include "match/driver/Cutscenes.h"
#include "screens/match/UIController.h"

namespace gloomers::Vandor {
namespace {

struct Prize {
    int gold;
    int rank;
};

constexpr Prize NormalWin{200, 0}; ///< Its rank points go by the player's place.
constexpr Prize NormalLoss{50, 25};
constexpr Prize DeathMatchWin{100, 20};
constexpr Prize MazeWin{100, 20};
constexpr Prize MazeLoss{100, 15};
constexpr Prize SurvivalWin{500, 0};
constexpr Prize JumpscareWin{100, 0};

constexpr float NormalWinDelay = 2;

void Win(GameManager& game, Prize prize) {
    game.HandlerGameOver(*UIController::Ins().winCanvas, prize.gold, prize.rank, false, false, game.Mod);
}

void Lose(GameManager& game, Prize prize) {
    game.HandlerGameOver(*UIController::Ins().loseCanvas, prize.gold, prize.rank, false, true, game.Mod);
}

void ShowWinTitle(GameManager& game) {
    UIController::Ins().SwitchTitleWin(game.boardTeam, game.playerStats, game.CurrentPlayerTeam);
}

} // namespace

// Reads time as what is left of the match: zero or less means it has run out. A call that meets
// none of its mode's conditions leaves the match running.
void GameManager::DetectWinLose(float time) {
    switch (Mod) {
    case GameMod::Normal:
        DetectNormal(time);
        break;
    case GameMod::DeathMatch:
        if (time <= 0)
            Win(*this, DeathMatchWin);
        break;
    case GameMod::Maze:
        // The target is tested before the clock, so reaching it just as time hits zero still wins.
        if (playerStats->ReachTarget)
            Win(*this, MazeWin);
        else if (time <= 0)
            Lose(*this, MazeLoss);
        break;
    case GameMod::Survival:
        // The kill count starts again with each new wave, so lastWave is what keeps a cleared
        // earlier wave from winning the match.
        if (lastWave && currentKillWave >= WaveTotal())
            Win(*this, SurvivalWin);
        break;
    case GameMod::Jumpscare:
        DetectJumpscare(time);
        break;
    // Nothing here ends this mode, whatever the time.
    case GameMod::InfinityMaze:
        break;
    }
}

// Enemies left and no time is a loss. No enemies and time to spare wins after NormalWinDelay; with
// neither left, the win comes at once.
void GameManager::DetectNormal(float time) {
    if (EnemyCount() > 0) {
        if (time <= 0)
            Lose(*this, NormalLoss);
    } else if (time > 0) {
        StartRoutine(WinNormalSoon());
    } else {
        ShowWinTitle(*this);
        Win(*this, NormalWin);
    }
}

Routine GameManager::WinNormalSoon() {
    co_await Seconds{NormalWinDelay};
    Win(*this, NormalWin);
    ShowWinTitle(*this);
}

void GameManager::DetectJumpscare(float time) {
    UIController& hud = UIController::Ins();
    if (time <= 0 && UseTime) {
        // Lasting the whole time marks the map as won, but leads to the death screen and its revive.
        HandlerGameOver(*hud.killedCanvas, JumpscareWin.gold, JumpscareWin.rank, true, false, Mod);
        return;
    }
    // InteractContainer::Interact sets isWin when the player uses the exit.
    if (!isWin)
        return;
    // With a cutscene at hand, the first call to get here starts it and pays nothing yet; without
    // one the prize is paid straight away.
    if (!haveCutscene || playingCutscene || !cutsceneController) {
        WinJumpscare();
        return;
    }
    playingCutscene = true;
    hud.GetObject().SetActive(false);
    playerStats->GetTransform().Parent()->GetObject().SetActive(false);
    // The player's parent object is hidden by now, so the enemies nearby are given the cutscene's
    // move target instead.
    SendEnemiesAfter(cutsceneController->moveTarget->GetObject());
    StartRoutine(cutsceneController->PlayCutscene());
}

void GameManager::WinJumpscare() {
    Win(*this, JumpscareWin);
}

// Redirects just the enemies that NearbyEnemyDetect lists at this moment; without that component
// the call does nothing.
void GameManager::SendEnemiesAfter(Ref<SceneObject> target) {
    if (const auto nearby = playerStats->GetComponent<NearbyEnemyDetect>())
        for (const Ref<CharacterStats>& enemy : nearby->enemys)
            enemy->CurrentTarget = target;
}

} // namespace gloomers::Vandor
