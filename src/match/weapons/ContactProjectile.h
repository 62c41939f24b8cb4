#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace gloomers {

class CharacterStats;
class ExplosionEffect;
class RigidBody;

/// What rockets, bombs and grenades share: a pooled body that feels ahead with a ray until its first contact, and
/// that gives up after `MaxFlightSeconds` without one.
class ContactProjectile : public Component {
public:
    static constexpr float MaxFlightSeconds = 30;

    Ref<RigidBody> rb;
    /// The layers of the contact ray; either may be empty.
    LayerMask layer1 = 0;
    LayerMask layer2 = 0;
    float maxDistance = 1;   ///< The ray's length. It must cover the way of one physics step.
    bool Shoot = false;      ///< In flight.
    Ref<CharacterStats> Sts; ///< The shooter.

    void OnEnable() override;
    void OnFixedUpdate() override;
    /// A body that has a collider may touch the level on a side that the ray does not look at.
    void OnCollisionEnter(const Collision& collision) override;

protected:
    void Launch(Ref<CharacterStats> chr, bool isPlayer);
    /// Runs once in each flight.
    virtual void OnContact(Collider& collider, Vec3 point) = 0;
    /// Empty when the pool lacks it.
    static Ref<ExplosionEffect> SpawnExplosion(std::string_view name, Vec3 position);
    /// Deals the shooter's own damage, if the collider is an actor's.
    void HitDirectly(Collider& collider);
    void ReturnToPool();

private:
    void Touch(Collider& collider, Vec3 point);

    bool isTouch = false;
    float flightSeconds = 0;
};

} // namespace gloomers
