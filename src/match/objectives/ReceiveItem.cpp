/*
 * Accepts a delivery only from a player who is carrying: it clears the mark that CountItem set,
 * which frees them to pick up another, and reports one reached waypoint to the container.
 */
#include "match/objectives/ReceiveItem.h"

#include "match/driver/GameManager.h"
#include "match/objectives/WaypointContainer.h"
#include "match/objectives/WaypointInteracter.h"

namespace gloomers {

void ReceiveItem::OnTriggerEnter(Collider& other) {
    const auto player = WaypointInteracter::OfPlayer(other);
    if (!player || !player->isHoldingItem)
        return;
    auto& game = Vandor::GameManager::Ins();
    player->SetCarrying(false);
    game.PlayAudioEvent(sfx);
    game.generators->ReachWaypoint();
}

} // namespace gloomers
