/*
 * Makes itself the player's current interactContainer while they stand in the trigger, and
 * withdraws when they leave. Interact does not end the match itself: it sets isWin, which
 * GameManager::DetectJumpscare acts on.
 */
#include "match/objectives/InteractContainer.h"

#include "match/driver/GameManager.h"
#include "match/objectives/WaypointInteracter.h"
#include "screens/match/UIController.h"

namespace gloomers {

void InteractContainer::OnTriggerEnter(Collider& other) {
    if (const auto player = WaypointInteracter::OfPlayer(other))
        player->AssignInteractContainer(this);
}

void InteractContainer::OnTriggerExit(Collider& other) {
    if (const auto player = WaypointInteracter::OfPlayer(other)) {
        player->interactContainer = nullptr;
        UIController::Ins().HideInteract();
    }
}

void InteractContainer::Interact() {
    Vandor::GameManager::Ins().isWin = true;
    UIController::Ins().HideInteract();
    GetObject().SetActive(false);
}

} // namespace gloomers
