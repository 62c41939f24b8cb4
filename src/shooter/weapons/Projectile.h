#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"
#include "shooter/util/Vector3Direction.h"

namespace gloomers {
class RigidBody;
struct RaycastHit;
} // namespace gloomers

namespace gloomers::Ferrox {

class Actor;
class CharacterManager;
class Firearm;
struct FirearmData;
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

    /// The share of the preset's damage that its speed and the distance flown leave it.
    float damageRangeFactor = 0;
    /// What one hit does now.
    float damage = 0;

    /// Also keeps what it needs of the gun, which may be swapped away while the shot flies.
    void SetSource(Firearm& firearm);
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
    void ApplyImpactForce(const RaycastHit& hit) const;

    std::shared_ptr<const FirearmData> preset;
    Ref<CharacterManager> shooter;
    Ref<Actor> attacker;
    float damageFactor = 1; ///< Of the attachments.
    Ref<RigidBody> rb;
    Ref<Transform> Effects;
    Vec3 startPosition{0};
    Vec3 previousPosition{0};
};

} // namespace gloomers::Ferrox
