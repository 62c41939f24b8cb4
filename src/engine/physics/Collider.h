#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Math.h"
#include "engine/physics/RoundedBox.h"
#include "engine/scene/Component.h"

namespace gloomers {

class RigidBody;
struct ColliderProxy;

/// A shape that rays, overlaps, bodies and controllers meet while it is enabled. It follows its transform, and belongs
/// to the nearest rigid body on its object or above; without one it is part of the static world.
class Collider : public Component {
public:
    Vec3 center{0.0f};
    /// A trigger stops nothing. It notices the colliders of rigid bodies and controllers, or any collider when it is
    /// on a body itself, and the objects of both colliders hear of it. A contact ends with an exit notice also when
    /// one side is disabled, but not when it is destroyed.
    bool isTrigger = false;

    /// The shape as it stands in the world, scaled by the transform.
    virtual RoundedBox WorldShape() const = 0;
    Bounds WorldBounds() const;
    /// The point itself when it is inside.
    Vec3 ClosestPoint(Vec3 point) const;
    Ref<RigidBody> AttachedBody() const;
    /// Call after changing the centre or size of a collider that has already taken part in a step or a query.
    void ShapeChanged();
    /// True for a controller, which sets off triggers without a rigid body.
    virtual bool MovesByItself() const { return false; }

    void OnEnable() override;
    void OnDisable() override;

private:
    ColliderProxy* proxy = nullptr; ///< Owned by the collider index; set while enabled.
};

class BoxCollider : public Collider {
public:
    Vec3 size{1.0f};

    RoundedBox WorldShape() const override;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    RoundedBox WorldShape() const override;
};

/// A capsule along its object's y axis.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f; ///< From tip to tip.

    RoundedBox WorldShape() const override;
};

} // namespace gloomers
