/*
 * Reports its digit to the match driver, ends the interaction and leaves the objective list, all
 * before its parent object is destroyed.
 */
#include "match/objectives/PaperInteract.h"

#include "match/driver/GameManager.h"
#include "match/objectives/WaypointContainer.h"

namespace gloomers {

void PaperInteract::StartProgress() {
    auto& game = Vandor::GameManager::Ins();
    game.FoundPassword(index, passNumber);
    EndProgress();
    game.PlayAudioEvent(clip);
    game.generators->Remove(*this);
    Destroy(GetTransform().Parent()->GetObject());
}

} // namespace gloomers
