/*
 * Launches a grenade by impulse and ends its flight at the first contact with a blast, a direct
 * hit and the return to the pool.
 */
#include "match/weapons/GrenadeControl.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "match/base/ConstantString.h"
#include "match/weapons/ExplosionEffect.h"

namespace gloomers {

void GrenadeControl::InitializeGrenade(Ref<CharacterStats> chr, Vec3 force, Vec3 torque, bool isPlayer) {
    Launch(chr, isPlayer);
    // This force mode ignores the body's mass, so a heavier grenade flies just as fast.
    rb->AddForce(force, ForceMode::VelocityChange);
    rb->AddTorque(torque, ForceMode::VelocityChange);
}

void GrenadeControl::OnContact(Collider& collider, Vec3 point) {
    // If the pool yields no explosion, the direct hit and the return still take place.
    if (const Ref<ExplosionEffect> explosion = SpawnExplosion(ConstantString::ROCKET_EXP, point))
        explosion->InitilizeExplosion();
    HitDirectly(collider);
    Log::Error("Name: {}", collider.GetObject().Name());
    ReturnToPool();
}

} // namespace gloomers
