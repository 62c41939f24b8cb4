/*
 * Carries a projectile from launch to its single contact. Both the forward ray and the physics
 * collision lead to the same touch step, which sets a flag and hands over to the subclass; the
 * flag then silences both, and the flight timeout as well. The subclass decides when the body
 * returns to the pool.
 */
#include "match/weapons/ContactProjectile.h"

#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "match/actors/CharacterStats.h"
#include "match/base/CacheComponent.h"
#include "match/base/ConstantString.h"
#include "match/driver/GameManager.h"
#include "match/driver/MatchPools.h"
#include "match/weapons/ExplosionEffect.h"

namespace gloomers {

// Clears what the last flight left in the pooled body. A velocity given before enabling would be
// lost, so launching comes after.
void ContactProjectile::OnEnable() {
    isTouch = false;
    flightSeconds = 0;
    rb->velocity = Vec3(0);
    rb->angularVelocity = Vec3(0);
}

void ContactProjectile::Launch(Ref<CharacterStats> chr, bool isPlayer) {
    Shoot = true;
    const auto game = Vandor::GameManager::Existing();
    // Without a running game even a player's shot falls back to the passed shooter, which may be
    // null.
    Sts = isPlayer && game ? game->playerStats : chr;
}

void ContactProjectile::OnFixedUpdate() {
    if (isTouch)
        return;
    flightSeconds += Time::Delta();
    const Transform& body = GetTransform();
    // The ray goes first, so a hit in the very step that reaches the time limit still counts.
    if (const auto hit = Physics::Raycast(body.Position(), body.Forward(), maxDistance, layer1 | layer2))
        Touch(*hit->collider, hit->point);
    else if (flightSeconds >= MaxFlightSeconds)
        ReturnToPool();
}

void ContactProjectile::OnCollisionEnter(const Collision& collision) {
    if (!isTouch && Layers::Contains(layer1 | layer2, collision.collider->GetObject().Layer()))
        Touch(*collision.collider, collision.point);
}

void ContactProjectile::Touch(Collider& collider, Vec3 point) {
    // Set before the handler runs, so a collision raised while it works cannot start a second
    // contact.
    isTouch = true;
    OnContact(collider, point);
}

Ref<ExplosionEffect> ContactProjectile::SpawnExplosion(std::string_view name, Vec3 position) {
    const auto object = MatchPools::Spawn(ConstantString::BAZOOKA_BULLETS, name, position);
    return object ? CacheComponent<ExplosionEffect>::GetComponent(*object) : nullptr;
}

void ContactProjectile::HitDirectly(Collider& collider) {
    const auto victim = CacheComponent<CharacterStats>::GetComponent(collider.GetObject());
    // Level geometry has no stats and a shot may have no shooter; either way there is no direct
    // damage.
    if (victim && Sts)
        victim->TakenDamage(Sts->Damage, Sts);
}

void ContactProjectile::ReturnToPool() {
    Shoot = false;
    MatchPools::Return(ConstantString::BAZOOKA_BULLETS, GetObject());
}

} // namespace gloomers
