/*
 * Hurts once at each entry, not for as long as the collider stays inside. Tagged colliders without
 * CharacterStats are passed over.
 */
#include "match/props/TriggerPlayer.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "match/actors/CharacterStats.h"
#include "match/base/ConstantString.h"

namespace gloomers {

void TriggerPlayer::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag(ConstantString::HUMAN_TAG))
        return;
    if (const Ref<CharacterStats> victim = other.GetComponent<CharacterStats>())
        victim->TakenDamage(damage, victim);
}

} // namespace gloomers
