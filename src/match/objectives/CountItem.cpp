/*
 * Lets the player pick the item up only with empty hands: contact takes it off the objective list,
 * marks the player as carrying and hides the object. ReceiveItem clears that mark on delivery.
 */
#include "match/objectives/CountItem.h"

#include "engine/scene/Showing.h"
#include "match/driver/GameManager.h"
#include "match/objectives/WaypointContainer.h"
#include "match/objectives/WaypointInteracter.h"

namespace gloomers {
void CountItem::ShowIndicator() {
    ShowIfSet(indicator, true);
    highlighted = true;
}

void CountItem::OnTriggerEnter(Collider& other) {
    const auto player = WaypointInteracter::OfPlayer(other);
    if (!player || player->isHoldingItem)
        return;
    auto& game = Vandor::GameManager::Ins();
    game.generators->Remove(*this);
    player->SetCarrying(true);
    game.PlayAudioEvent(sfx);
    GetObject().SetActive(false);
}

} // namespace gloomers
