// The maze's overview, the monster side's view, and the camera that outlives the player.
#include "match/driver/GameManager.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "match/actors/CharacterStats.h"
#include "match/data/DataManager.h"
#include "screens/match/UIController.h"

namespace gloomers::Vandor {
namespace {

// In real seconds.
constexpr float IntroHold = 2;
constexpr float OverviewHold = 15;

// In multiples of `rotationTime`.
constexpr float FlightLength = 3;
constexpr float TurnLength = 2;

} // namespace

void GameManager::ChangeCamMod() {
    if (Mod != GameMod::Maze)
        return;
    GamePause = true;
    UIController::Ins().GetObject().SetActive(false);
    plCam->GetObject().SetActive(false);
    saveStartCamPos = startCam->GetTransform().Position();
    saveStartCamRot = startCam->GetTransform().EulerAngles();
    StartRoutine(PlayMazeIntro());
}

Routine GameManager::PlayMazeIntro() {
    co_await RealSeconds{IntroHold};
    FlyStartCamToPlayer();
    co_await Seconds{rotationTime * TurnLength};
    UIController::Ins().GetObject().SetActive(true);
    GamePause = false;
    DataManager::Instance()->LoadPlayerData();
}

void GameManager::MazeEyeFunction() {
    // The overview camera is out during the intro and the whole of an overview.
    if (startCam && !startCam->GetObject().IsActiveSelf() && !isGameOver)
        StartRoutine(PlayMazeOverview());
}

Routine GameManager::PlayMazeOverview() {
    Transform& view = startCam->GetTransform();
    view.SetPositionAndRotation(plCam->GetTransform().Position(), plCam->GetTransform().Rotation());
    plCam->GetObject().SetActive(false);
    startCam->GetObject().SetActive(true);
    Tweens::Move(view, saveStartCamPos, rotationTime * FlightLength);
    Tweens::Rotate(view, saveStartCamRot, rotationTime * TurnLength);
    co_await RealSeconds{OverviewHold};
    // Behind the death screen the player may yet be revived elsewhere, where the view is to come back to.
    while (isGameOver)
        co_await NextFrame{};
    FlyStartCamToPlayer();
}

void GameManager::FlyStartCamToPlayer() {
    Transform& view = startCam->GetTransform();
    Tweens::Rotate(view, plCam->GetTransform().EulerAngles(), rotationTime * TurnLength);
    Tweens::Move(view, plCam->GetTransform().Position(), rotationTime * FlightLength).OnComplete([this] {
        startCam->GetObject().SetActive(false);
        plCam->GetObject().SetActive(true);
    });
}

void GameManager::GBotCamTPS() {
    if (const Gloomer* skin = DataManager::Instance()->playerData.PlayerSelectedGBot) {
        playerStats->gBotAva->sprite = skin->Img;
        if (const auto animator = playerStats->gBotAva->GetComponent<Animator>())
            animator->SetController(skin->RuntimeAnimatorController);
    }
    realPlayerCam->SetActive(false);
    tpsCam->GetObject().SetActive(true);
}

void GameManager::GBotTpsToFps() {
    realPlayerCam->SetActive(playerStats->ToggleFpsCamView);
    tpsCam->GetObject().SetActive(!playerStats->ToggleFpsCamView);
}

void GameManager::SwitchToSecondCam() {
    const Transform& view = (tpsCam->IsActiveAndEnabled() ? tpsCam : plCam)->GetTransform();
    secondCam->GetTransform().SetPositionAndRotation(view.Position(), view.Rotation());
    secondCam->cullingMask = Layers::All;
    realPlayerCam->SetActive(false);
    secondCam->GetObject().SetActive(true);
}

void GameManager::TurnSecondCamSkyward(std::function<void()> done) {
    Transform& view = secondCam->GetTransform();
    const Vec3 skyward{-90, view.EulerAngles().y, view.EulerAngles().z};
    Tweens::Rotate(view, skyward, rotationTime).OnComplete([this, done = std::move(done)] {
        // Behind the death screen the sky alone is seen: looking up from between walls, as in a maze's corridor,
        // the camera has them edge on down its sides, which frame the sky like an edge of the screen left bare.
        secondCam->cullingMask = 0;
        done();
    });
}

void GameManager::SwitchToPlayerCam() {
    secondCam->GetObject().SetActive(false);
    realPlayerCam->SetActive(true);
}

} // namespace gloomers::Vandor
