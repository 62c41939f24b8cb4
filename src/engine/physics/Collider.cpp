/*
 * Turns each kind of collider into a rounded box in world space, from which bounds and closest
 * points are worked out. Enabling a collider registers it with the current index and keeps the
 * proxy it gets back; disabling it gives that proxy up.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/ColliderIndex.h"
#include "engine/physics/RigidBody.h"

#include <algorithm>

namespace gloomers {

Bounds Collider::WorldBounds() const {
    const RoundedBox shape = WorldShape();
    return {shape.centre - shape.Reach(), shape.centre + shape.Reach()};
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    return WorldShape().ClosestPoint(point);
}

Ref<RigidBody> Collider::AttachedBody() const {
    return GetComponentInParent<RigidBody>();
}

// Without a proxy there is nothing to refresh, since enabling the collider makes a new one that
// starts out stale.
void Collider::ShapeChanged() {
    if (proxy)
        proxy->index.Invalidate(*proxy);
}

void Collider::OnEnable() {
    proxy = &ColliderIndex::Current().Add(*this);
}

void Collider::OnDisable() {
    proxy->index.Remove(*proxy);
    // Remove has destroyed the proxy, so a pointer left here would dangle.
    proxy = nullptr;
}

RoundedBox BoxCollider::WorldShape() const {
    const Transform& transform = GetTransform();
    // A mirrored object has a negative scale, but extents must not be negative.
    return {transform.TransformPoint(center), transform.Rotation(), glm::abs(size * transform.LossyScale()) * 0.5f};
}

RoundedBox SphereCollider::WorldShape() const {
    const Vec3 scale = glm::abs(GetTransform().LossyScale());
    // A sphere cannot be stretched, so the largest axis decides.
    return RoundedBox::Sphere(GetTransform().TransformPoint(center), radius * std::max({scale.x, scale.y, scale.z}));
}

RoundedBox CapsuleCollider::WorldShape() const {
    const Transform& transform = GetTransform();
    const Vec3 scale = glm::abs(transform.LossyScale());
    const float worldRadius = radius * std::max(scale.x, scale.z);
    // The core is the line between the centres of the two caps. Height 2 and radius 0.5 at scale 1
    // leave 0.5 on either side; a capsule shorter than its own width becomes a sphere.
    const float halfCore = std::max(0.0f, height * scale.y * 0.5f - worldRadius);
    return {transform.TransformPoint(center), transform.Rotation(), Axis::Up * halfCore, worldRadius};
}

} // namespace gloomers
