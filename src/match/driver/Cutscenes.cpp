/*
 * Plays the escape scenes by moving a vehicle with tweens and then handing over to the win. Each
 * override turns on the cutscene camera and starts a last tween whose completion calls `Finish`.
 * The routine returns while that tween is still running, so the end of the routine is not the end
 * of the scene.
 */
#include "match/driver/Cutscenes.h"

#include "engine/animation/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Time.h"
#include "match/driver/GameManager.h"
#include "screens/match/UIController.h"

namespace gloomers {

// Passes one frame and doesn't call `Finish`, so this version doesn't end the match.
Routine CutsceneController::PlayCutscene() {
    co_await NextFrame{};
}

void CutsceneController::SetEngineRunning(bool running) {
    if (audioSource)
        audioSource->GetObject().SetActive(running);
}

void CutsceneController::Finish() {
    SetEngineRunning(false);
    UIController::Ins().GetObject().SetActive(true);
    Vandor::GameManager::Ins().WinJumpscare();
}

Routine CutsceneMapD2::PlayCutscene() {
    constexpr float startSeconds = 0.5f;
    constexpr float driveSeconds = 5;
    constexpr float driveDistance = 50;

    cutsceneCamera->GetObject().SetActive(true);
    SetEngineRunning(true);
    co_await Seconds{startSeconds};
    // Only the z part of the forward direction counts: at 1 the target lies 50 units along
    // `Axis::Back`, at -1 it lies 50 units the other way.
    const Vec3 end = moveTarget->Position() + Axis::Back * moveTarget->Forward().z * driveDistance;
    Tweens::Move(*moveTarget, end, driveSeconds).SetEase(moveTargetEase).OnComplete([this] { Finish(); });
}

Routine CutsceneMapD3::PlayCutscene() {
    constexpr float spinUpSeconds = 4;
    constexpr float spinUpDegrees = 1200;
    constexpr float climbSeconds = 7;
    constexpr float climbHeight = 100;

    cutsceneCamera->GetObject().SetActive(true);
    Tweens::Value(*this, value1, spinUpDegrees, spinUpSeconds, [this](float angle) { value1 = angle; })
        .SetEase(wingTargetEase)
        .OnComplete([this] {
            // From here `OnUpdate` advances the angle in place of the tween.
            doneTween = true;
            SetEngineRunning(true);
        });
    co_await Seconds{spinUpSeconds};
    const Vec3 end = moveTarget->Position() + Axis::Up * moveTarget->Up().y * climbHeight;
    Tweens::Move(*moveTarget, end, climbSeconds).SetEase(moveTargetEase).OnComplete([this] {
        cutsceneCamera->GetObject().SetActive(false);
        Finish();
    });
}

void CutsceneMapD3::OnUpdate() {
    constexpr float degreesPerSecond = 2000;
    // At 60 frames a second this adds about 33 degrees a frame. During the spin-up only the tween
    // writes `value1`, and this method just applies it.
    if (doneTween)
        value1 += Time::Delta() * degreesPerSecond;
    wing->SetLocalEulerAngles({0, value1, 0});
    backWing->SetLocalEulerAngles({value1, 0, 0});
}

} // namespace gloomers
