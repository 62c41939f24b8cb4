/*
 * Passes the interact button's presses on to the WaypointInteracter on the player's character, and
 * shows or hides the button and ring to match.
 */
#include "screens/match/UIInteract.h"

#include "match/actors/CharacterStats.h"
#include "match/data/DataManager.h"
#include "match/driver/GameManager.h"
#include "match/objectives/Waypoint.h"
#include "match/objectives/WaypointInteracter.h"

namespace gloomers {
namespace {

Ref<WaypointInteracter> PlayerInteracter() {
    return Vandor::GameManager::Ins().playerStats->GetComponent<WaypointInteracter>();
}

} // namespace

void UIInteract::OnInteract() {
    const Ref<WaypointInteracter> interacter = PlayerInteracter();
    interacter->Interact();
    // Read after Interact, which may have started the objective. The ring is for holds only, so an
    // objective that is done by touch does not show it.
    if (interacter->waypoint && interacter->waypoint->isInteracting && !interacter->waypoint->isTouchInteract)
        progress->SetActive(true);

    const Ref<DataManager> data = DataManager::Existing();
    // Written and saved at the first use only; from then on ShowInteractButton leaves the hand
    // out.
    if (data && !data->playerModel.interactTutorial) {
        data->playerModel.interactTutorial = true;
        data->SaveGameData();
    }
}

void UIInteract::DisableInteract() {
    PlayerInteracter()->DisableInteract();
    progress->SetActive(false);
    button->SetActive(false);
}

} // namespace gloomers
