/*
 * Ignores other colliders, and the player too once the match is over; otherwise it shows the
 * reward popup and deactivates its own object.
 */
#include "match/objectives/Present.h"

#include "match/driver/GameManager.h"
#include "match/objectives/WaypointInteracter.h"
#include "screens/match/UIController.h"
#include "screens/match/UIRewardIngame.h"

namespace gloomers {

void Present::OnTriggerEnter(Collider& other) {
    if (!WaypointInteracter::OfPlayer(other) || Vandor::GameManager::Ins().isGameOver)
        return;
    UIController::Ins().rewardIngame->ShowPopup();
    GetObject().SetActive(false);
}

} // namespace gloomers
