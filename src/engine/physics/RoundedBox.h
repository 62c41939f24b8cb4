#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace gloomers {

/// Every collider's shape in world space: an oriented box, its core, grown by a radius on all sides.
/// A sphere has a point for a core, and a capsule a stretch of its y axis. Queries on these are exact, which
/// iterative convex tests are not when a small capsule meets a floor a hundred metres wide.
struct RoundedBox {
    Vec3 centre{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 halfExtents{0.0f};
    float radius = 0.0f;

    static RoundedBox Sphere(Vec3 centre, float radius);
    /// `a` and `b` are the centres of the two caps.
    static RoundedBox Capsule(Vec3 a, Vec3 b, float radius);

    /// True for spheres and capsules.
    bool IsRound() const { return halfExtents.x == 0.0f && halfExtents.z == 0.0f; }
    /// Half the size of the smallest axis-aligned box around the shape.
    Vec3 Reach() const;
    /// The point itself when it is inside.
    Vec3 ClosestPoint(Vec3 point) const;
    /// Of the faces that meet at a surface point, the normal that is most nearly up. Boxes only.
    Vec3 UppermostFaceAt(Vec3 point) const;
};

/// Where one shape stands against another, or meets it on a move.
struct ShapeContact {
    float distance = 0.0f; ///< The gap (negative: the depth of overlap), or the distance moved.
    Vec3 point{0.0f};      ///< On the obstacle's surface.
    Vec3 normal{0.0f};     ///< Out of the obstacle.
};

/// The gap between a sphere or capsule and any obstacle.
ShapeContact Separation(const RoundedBox& round, const RoundedBox& obstacle);

bool Overlap(const RoundedBox& a, const RoundedBox& b);

/// Where a ray with a unit direction enters the shape. One that starts inside misses.
std::optional<ShapeContact> CastRay(Vec3 origin, Vec3 direction, float maxDistance, const RoundedBox& shape);

/// Where a moving sphere or capsule first touches the obstacle. One that touches it already is stopped at once if it
/// moves deeper, and is free to leave.
std::optional<ShapeContact> Sweep(RoundedBox round, Vec3 direction, float maxDistance, const RoundedBox& obstacle);

} // namespace gloomers
