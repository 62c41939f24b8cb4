#include "match/objectives/WaypointInteracter.h"

#include "engine/physics/Collider.h"
#include "match/actors/CharacterStats.h"
#include "match/objectives/InteractContainer.h"
#include "match/objectives/Waypoint.h"
#include "screens/match/UIController.h"

namespace gloomers {

Ref<WaypointInteracter> WaypointInteracter::OfPlayer(const Collider& collider) {
    const auto stats = collider.GetComponent<CharacterStats>();
    return stats && stats->IsPlayer() ? collider.GetComponent<WaypointInteracter>() : nullptr;
}

void WaypointInteracter::Interact() {
    if (waypoint)
        waypoint->StartProgress();
    if (interactContainer)
        interactContainer->Interact();
}

void WaypointInteracter::AssignWaypoint(Ref<Waypoint> inReach) {
    waypoint = inReach;
    UIController::Ins().ShowInteractButton();
}

void WaypointInteracter::AssignInteractContainer(Ref<InteractContainer> container) {
    interactContainer = container;
    UIController::Ins().ShowInteractButton();
}

void WaypointInteracter::DisableInteract() {
    if (waypoint)
        waypoint->EndProgress();
    waypoint = nullptr;
    interactContainer = nullptr;
}

} // namespace gloomers
