/*
 * Turns its object toward the player each frame, aiming at the object's own height so that it does
 * not tilt.
 */
#include "ads/game/IconAdsUI.h"

#include "match/actors/CharacterStats.h"
#include "match/driver/GameManager.h"

namespace gloomers {

void IconAdsUI::OnUpdate() {
    const Ref<Vandor::GameManager> match = Vandor::GameManager::Existing();
    // Without a match or player stats the mark keeps its last rotation.
    if (!match || !match->playerStats)
        return;
    const Vec3 player = match->playerStats->GetTransform().Position();
    GetTransform().LookAt({player.x, GetTransform().Position().y, player.z});
}

} // namespace gloomers
