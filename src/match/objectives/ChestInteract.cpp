/*
 * Runs the chest in two stages. StartProgress only asks the match driver to show the lock; the
 * opening itself waits for the driver's onUnlockChest event, to which OnStart subscribes.
 * UnlockChest then ends the interaction, switches the optional objects and starts the lid and key
 * tweens, which run side by side.
 */
#include "match/objectives/ChestInteract.h"

#include "engine/animation/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Showing.h"
#include "match/actors/CharacterStats.h"
#include "match/driver/GameManager.h"
#include "match/objectives/WaypointInteracter.h"
#include "screens/match/UIController.h"

namespace gloomers {
namespace {

constexpr Vec3 LidOpen{0, 0, -75};
constexpr float LidSeconds = 1;

constexpr float KeyHeight = 0.8f;
constexpr float KeyRiseSeconds = 2;
constexpr Vec3 KeyHalfTurn{-90, 180, 0};
constexpr float KeyHalfTurnSeconds = 1;
constexpr int KeyHalfTurns = 6;

} // namespace

void ChestInteract::OnStart() {
    Vandor::GameManager::Ins().onUnlockChest.Add(this, &ChestInteract::UnlockChest);
}

void ChestInteract::StartProgress() {
    Vandor::GameManager::Ins().ShowLocker();
}

void ChestInteract::UnlockChest() {
    auto& game = Vandor::GameManager::Ins();
    // With the collider off and the waypoint cleared, the open chest is no longer offered to the
    // player.
    GetComponent<SphereCollider>()->SetEnabled(false);
    game.playerStats->GetComponent<WaypointInteracter>()->AssignWaypoint(nullptr);
    UIController::Ins().HideInteract();
    ShowIfSet(heli, true);
    ShowIfSet(Indicator, false);
    ShowIfSet(vfxEnable, true);
    game.PlayAudioEvent(clip);

    Tweens::LocalRotate(*chestDoor, LidOpen, LidSeconds);
    Tweens::LocalMoveAxis(*Key, Tweens::Along::Y, KeyHeight, KeyRiseSeconds);
    // Six turns of one second each keep the key spinning for 6 s, 4 s longer than its rise, and
    // then it is hidden.
    Tweens::LocalRotate(*Key, KeyHalfTurn, KeyHalfTurnSeconds)
        .SetEase(Ease::Linear)
        .SetLoops(KeyHalfTurns, LoopType::Incremental)
        .OnComplete([key = Key] { key->GetObject().SetActive(false); });
}

} // namespace gloomers
