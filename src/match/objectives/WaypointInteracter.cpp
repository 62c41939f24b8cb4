/*
 * Links the player to whatever is in reach. Triggers assign a waypoint or a container and so bring
 * up the interact button, and Interact passes the press on to those that are set. The two are kept
 * apart, so both can be set at once and then both get the press.
 */
#include "match/objectives/WaypointInteracter.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Showing.h"
#include "match/actors/CharacterStats.h"
#include "match/driver/GameManager.h"
#include "match/objectives/InteractContainer.h"
#include "match/objectives/Waypoint.h"
#include "match/objectives/WaypointContainer.h"
#include "screens/match/UIController.h"
#include "shooter/inventory/Inventory.h"
#include "shooter/inventory/Item.h"
#include "shooter/weapons/FirearmAttachmentsManager.h"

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
    // Must come before the reference is cleared, or the waypoint would go on counting with the
    // player no longer attached.
    if (waypoint)
        waypoint->EndProgress();
    waypoint = nullptr;
    interactContainer = nullptr;
}

void WaypointInteracter::SetCarrying(bool carrying) {
    isHoldingItem = carrying;
    Vandor::GameManager::Ins().generators->HighlightDeliveryPoints(carrying);
    // The can is shown on the first item in the inventory. Without one that has attachments, only
    // the flag and the delivery points change.
    const auto& items = GetComponent<CharacterStats>()->playerInvent->items;
    if (items.empty())
        return;
    if (const auto held = items.front()->GetComponent<Ferrox::FirearmAttachmentsManager>())
        ShowIfSet(held->GasTank, carrying);
}

} // namespace gloomers
