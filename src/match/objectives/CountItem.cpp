#include "match/objectives/CountItem.h"

#include "match/actors/CharacterStats.h"
#include "match/driver/GameManager.h"
#include "match/objectives/Switching.h"
#include "match/objectives/WaypointContainer.h"
#include "match/objectives/WaypointInteracter.h"
#include "shooter/inventory/Inventory.h"
#include "shooter/inventory/Item.h"
#include "shooter/weapons/FirearmAttachmentsManager.h"

namespace gloomers {
namespace {

/// Puts a can into the player's hand or takes it out, and has the delivery points call for it accordingly.
void SetCarrying(WaypointInteracter& player, bool carrying) {
    player.isHoldingItem = carrying;
    Vandor::GameManager::Ins().generators->HighlightDeliveryPoints(carrying);
    const auto& items = player.GetComponent<CharacterStats>()->playerInvent->items;
    if (items.empty())
        return;
    if (const auto held = items.front()->GetComponent<Ferrox::FirearmAttachmentsManager>())
        SetActiveIfAny(held->GasTank, carrying);
}

} // namespace

void CountItem::ShowIndicator() {
    SetActiveIfAny(indicator, true);
    highlighted = true;
}

void CountItem::OnTriggerEnter(Collider& other) {
    const auto player = WaypointInteracter::OfPlayer(other);
    if (!player || player->isHoldingItem)
        return;
    auto& game = Vandor::GameManager::Ins();
    game.generators->Remove(*this);
    SetCarrying(*player, true);
    game.PlayAudioEvent(sfx);
    GetObject().SetActive(false);
}

void ReceiveItem::OnTriggerEnter(Collider& other) {
    const auto player = WaypointInteracter::OfPlayer(other);
    if (!player || !player->isHoldingItem)
        return;
    auto& game = Vandor::GameManager::Ins();
    SetCarrying(*player, false);
    game.PlayAudioEvent(sfx);
    game.generators->ReachWaypoint();
}

} // namespace gloomers
