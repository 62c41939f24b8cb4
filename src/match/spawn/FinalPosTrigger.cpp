/*
 * Handles arrivals at the exit. Colliders without the human tag are ignored; for the player only
 * the ReachTarget flag is set, while a bot's object goes straight back to the pool it was spawned
 * from.
 */
#include "match/spawn/FinalPosTrigger.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "match/actors/CharacterStats.h"
#include "match/base/CacheComponent.h"
#include "match/base/ConstantString.h"
#include "match/driver/MatchPools.h"

namespace gloomers {

void FinalPosTrigger::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag(ConstantString::HUMAN_TAG))
        return;
    SceneObject& arrival = other.GetObject();
    Log::Error("======> {}", arrival.Name());
    CharacterStats& stats = *CacheComponent<CharacterStats>::GetComponent(arrival);
    if (stats.IsPlayer())
        stats.ReachTarget = true;
    else
        MatchPools::Return(ConstantString::POOLNAME, arrival);
}

} // namespace gloomers
