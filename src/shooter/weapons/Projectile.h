#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"
#include "shooter/util/Vector3Direction.h"

namespace gloomers {
class RigidBody;
} // namespace gloomers

namespace gloomers {
struct RaycastHit;
}

namespace gloomers::Ferrox {

class Firearm;
class IDamageableGroup;
struct Ray;

/// A shot that flies as a rigid body, and in each frame hits whatever lies on the stretch that it has covered.
class Projectile : public Component {
public:
    LayerMask hittableLayers = Layers::All;
    /// Each surface takes its share, and at zero the projectile is spent.
    float penetrationStrenght = 100;
    float gravity = 1; ///< A factor on the world's.
    int lifeTime = 5;  ///< Seconds.
    bool destroyOnImpact = false;
    bool useSourceVelocity = true;
    /// Takes all width from the trail among its children.
    bool useAutoScaling = true;
    Template defaultDecal;
    /// The decal's axis that is turned onto the surface's normal.
    Vector3Direction decalDirection = Vector3Direction::forward;
    /// The share of the damage that is left, by the share of `range` that has been flown.
    Curve damageRangeCurve{{0, 1}, {1, 0.3f}};

    // The firearm sets these before the first frame.
    Ref<Firearm> source;
    Vec3 direction{0};
    Vec3 shooterVelocity{0};
    float speed = 50;
    float range = 300;

    /// What one hit does now.
    float damage = 0;

    /// Whether the player fired it.
    bool isLocallyMine() const;

    void OnCreate() override;
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    void UpdateDamage();
    void Sweep();
    void ProcessHit(const Ray& ray, const RaycastHit& hit);
    void HandleDamage(SceneObject& object) const;
    void DamageHitBox(IDamageableGroup& group, float amount, bool countsKill) const;
    void AddDecal(const RaycastHit& hit, const Template& decal) const;
    void ApplyImpactForce(const RaycastHit& hit) const;

    Ref<RigidBody> rb;
    Ref<Transform> Effects;
    Vec3 startPosition{0};
    Vec3 previousPosition{0};
};

} // namespace gloomers::Ferrox
