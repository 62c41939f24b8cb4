/*
 * Flies a rocket or a bomb on top of the shared contact logic. A rocket is steered here frame by
 * frame and, at its first contact, explodes, deals a direct hit and goes back to the pool. A bomb
 * only lights its fuse at that contact, keeps bouncing, and explodes wherever it is when the fuse
 * ends.
 */
#include "match/weapons/BulletRocket.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "match/actors/GameLayers.h"
#include "match/base/ConstantString.h"
#include "match/driver/MatchPools.h"
#include "match/weapons/ExplosionEffect.h"

namespace gloomers {
namespace {

// Counted from the first contact, not from the throw.
constexpr float FuseSeconds = 1.5f;
/// The share of its velocity that a bomb keeps at each bounce.
constexpr float BounceDamping = 0.75f;

} // namespace

void BulletRocket::InitializeBullet(Ref<CharacterStats> chr, Vec3 direction, bool isPlayer) {
    Launch(chr, isPlayer);
    GetTransform().SetRotation(Math::LookRotation(direction));
    // The direction should have length 1, as any other length scales the speed.
    rb->velocity = speed * direction;
}

void BulletRocket::OnUpdate() {
    if (!Shoot || isBomb)
        return;
    rb->velocity += Axis::Down * simulateGravity * Time::Delta();
    Transform& body = GetTransform();
    // Pitch 90 points straight down, while yaw and roll are kept. The turn is capped for each
    // frame: at a rotationSpeed of 90, a frame of 0.02 s sinks the nose by at most 1.8 degrees.
    const Quat noseDown = Math::Euler(90, body.EulerAngles().y, body.EulerAngles().z);
    body.SetRotation(Math::RotateTowards(body.Rotation(), noseDown, rotationSpeed * Time::Delta()));
}

void BulletRocket::OnCollisionEnter(const Collision& collision) {
    // This comes before the base call, which ignores all but the first contact, so later bounces
    // are damped too: a speed of 20 drops to 15, then 11.25.
    if (isBomb && collision.collider->GetObject().Layer() == GameLayers::Environment)
        rb->velocity *= BounceDamping;
    ContactProjectile::OnCollisionEnter(collision);
}

void BulletRocket::OnContact(Collider& collider, Vec3 point) {
    if (isBomb) {
        StartRoutine(BurnFuse());
        return;
    }
    Explode(ConstantString::ROCKET_EXP, point);
    HitDirectly(collider);
    ReturnToPool();
}

Routine BulletRocket::BurnFuse() {
    co_await Seconds{FuseSeconds};
    Explode(MatchPools::BombExplosion, GetTransform().Position());
    ReturnToPool();
}

void BulletRocket::Explode(std::string_view explosionName, Vec3 position) {
    const Ref<ExplosionEffect> explosion = SpawnExplosion(explosionName, position);
    if (!explosion)
        return;
    // The damage has to be set before the explosion is initialized, since that call deals it at
    // once.
    if (setDamage)
        explosion->Dmg = static_cast<float>(damage);
    if (isBomb)
        explosion->damagePlayer = true;
    explosion->InitilizeExplosion();
}

} // namespace gloomers
