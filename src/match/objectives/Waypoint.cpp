/*
 * Runs an objective that is finished by waiting in its trigger. Entering hands the waypoint to the
 * player's interacter, whose button press calls StartProgress; OnFixedUpdate then adds up time
 * until finishProgress is reached. Leaving the trigger or the end of the match stops it, and the
 * next press starts again from zero. FinishProgress reports to the match's WaypointContainer and
 * then changes what is shown.
 */
#include "match/objectives/Waypoint.h"

#include "engine/animation/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Showing.h"
#include "engine/scene/Time.h"
#include "match/driver/GameManager.h"
#include "match/objectives/WaypointContainer.h"
#include "match/objectives/WaypointInteracter.h"
#include "screens/match/UIController.h"

namespace gloomers {

void Waypoint::OnTriggerEnter(Collider& other) {
    if (const auto player = WaypointInteracter::OfPlayer(other))
        player->AssignWaypoint(this);
}

void Waypoint::OnTriggerExit(Collider& other) {
    const auto player = WaypointInteracter::OfPlayer(other);
    if (!player)
        return;
    // Runs whichever waypoint the player now has assigned, so walking from one trigger into
    // another still stops this one.
    EndProgress();
    // Otherwise the next press, at the exit for one, would work this waypoint from afar.
    if (player->waypoint == this)
        player->waypoint = nullptr;
}

void Waypoint::StartProgress() {
    currentProgress = 0;
    isInteracting = true;
}

void Waypoint::OnFixedUpdate() {
    if (!isInteracting || isTouchInteract)
        return;
    // Tested before completion, so a waypoint that fills up just as the match ends is not counted.
    if (Vandor::GameManager::Ins().isGameOver) {
        EndProgress();
    } else if (currentProgress >= finishProgress) {
        currentProgress = finishProgress;
        FinishProgress();
    } else {
        currentProgress += Time::Delta();
        UpdateProgress();
    }
}

void Waypoint::UpdateProgress() {
    // The bar takes a fraction: 2 of 5 seconds give 0.4.
    UIController::Ins().UpdateInteract(currentProgress / finishProgress);
}

void Waypoint::EndProgress() {
    isInteracting = false;
    UIController::Ins().HideInteract();
}

void Waypoint::FinishProgress() {
    constexpr Vec3 pulled{-175, 0, 0};
    constexpr float pullSeconds = 1;

    auto& game = Vandor::GameManager::Ins();
    game.generators->ReachWaypoint();
    game.generators->Remove(*this);
    game.PlayAudioEvent(clip);
    EndProgress();
    if (lever)
        Tweens::LocalRotate(lever->GetTransform(), pulled, pullSeconds);
    ShowIfSet(vfxEnable, true);
    ShowIfSet(vfx, false);
    ShowIfSet(Arrow, false);
    ShowIfSet(hudPivot, false);
    GetComponent<SphereCollider>()->SetEnabled(false);
}

void Waypoint::ShowIndicator() {
    highlighted = true;
    ShowIfSet(Arrow, true);
    ShowIfSet(hudPivot, true);
}

} // namespace gloomers
