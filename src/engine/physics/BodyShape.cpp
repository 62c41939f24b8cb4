/*
 * Gathers a body's solid colliders in the body's own axes and derives its mass properties from the
 * one box around them all, not from the volume of each piece.
 */
#include "engine/physics/BodyShape.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace gloomers {
namespace {

constexpr float SmallestHalfExtent = 0.005f;

} // namespace

BodyShape BodyShape::Of(const RigidBody& body) {
    const Vec3 origin = body.GetTransform().Position();
    // The conjugate of a unit quaternion is its inverse, so this undoes the body's rotation.
    const Quat toLocal = glm::conjugate(body.GetTransform().Rotation());
    BodyShape result;
    Vec3 low{Math::Infinity};
    Vec3 high{-Math::Infinity};
    for (const Ref<Collider>& collider : body.GetComponentsInChildren<Collider>()) {
        // Colliders below a nested body belong to that one and are left out here.
        if (!collider->IsActiveAndEnabled() || collider->isTrigger || collider->AttachedBody() != &body)
            continue;
        RoundedBox shape = collider->WorldShape();
        shape.centre = toLocal * (shape.centre - origin);
        shape.rotation = toLocal * shape.rotation;
        low = glm::min(low, shape.centre - shape.Reach());
        high = glm::max(high, shape.centre + shape.Reach());
        result.pieces.push_back({collider, shape});
    }
    // Without pieces the box would still be infinite, so the defaults stand: unit inertia and zero
    // radii.
    if (result.pieces.empty())
        return result;

    result.centreOfMass = (low + high) * 0.5f;
    // Pieces were placed about the body's origin until now; the centre is known only after all
    // have been seen.
    for (Piece& piece : result.pieces)
        piece.shape.centre -= result.centreOfMass;
    // The floor keeps a flat or tiny body from getting an inertia of zero about some axis.
    const Vec3 half = glm::max((high - low) * 0.5f, SmallestHalfExtent);
    // The formula for a solid box: half extents of 1, 2 and 3 give (13, 10, 5) / 3.
    result.inertia = (glm::dot(half, half) - half * half) / 3.0f;
    result.innerRadius = std::min({half.x, half.y, half.z});
    result.outerRadius = glm::length(half);
    return result;
}

} // namespace gloomers
