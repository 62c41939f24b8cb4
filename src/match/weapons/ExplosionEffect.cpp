/*
 * Deals its damage in one sweep at the moment it is initialized, then stays only for its sound and
 * lifetime before going back to the pool. Callers adjust the damage fields between taking it from
 * the pool and initializing it.
 */
#include "match/weapons/ExplosionEffect.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "match/actors/CharacterStats.h"
#include "match/base/CacheComponent.h"
#include "match/base/ConstantString.h"
#include "match/driver/GameManager.h"
#include "match/driver/MatchPools.h"

namespace gloomers {
namespace {

constexpr float LifeSeconds = 5;
constexpr float DamageToPlayer = 30;

} // namespace

void ExplosionEffect::InitilizeExplosion() {
    Invoke("ExplosionEnd", LifeSeconds, [this] { ExplosionEnd(); });
    const auto game = Vandor::GameManager::Existing();
    // May be null; monsters are then still hurt, but with no attacker named.
    const Ref<CharacterStats> player = game ? game->playerStats : nullptr;
    for (const Ref<Collider>& collider : Physics::OverlapSphere(GetTransform().Position(), Radius)) {
        const SceneObject& object = collider->GetObject();
        // The player's death may have sent the bots back to their pool in the meantime.
        if (!object.IsActiveInHierarchy())
            continue;
        // Monsters take the adjustable damage. The player is recognised by object identity instead
        // of by tag, and takes a fixed 30 whatever the explosion's own value.
        if (object.CompareTag(ConstantString::MONSTER_TAG))
            CacheComponent<CharacterStats>::GetComponent(object)->TakenDamage(Dmg, player);
        else if (damagePlayer && player && &object == &player->GetObject())
            player->TakenDamage(DamageToPlayer, player);
    }
    if (audioSource)
        audioSource->Play();
}

void ExplosionEffect::ExplosionEnd() {
    MatchPools::Return(ConstantString::BAZOOKA_BULLETS, GetObject());
}

void ExplosionEffect::OnDisable() {
    // Drops a pending end call, so that an early return to the pool cannot cut the next explosion
    // short.
    CancelAllInvokes();
    // Undoes a damage value that a rocket or bomb may have written for this use.
    Dmg = ownDamage;
}

} // namespace gloomers
