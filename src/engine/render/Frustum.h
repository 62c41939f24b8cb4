#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Math.h"

#include <array>

namespace gloomers {

/// What a camera sees, as six planes (normal, distance) that face inwards.
struct Frustum {
    std::array<Vec4, 6> planes{};

    static Frustum FromMatrix(const Mat4& viewProjection);

    /// Whether the shape is inside or crosses the border. Near an edge, a shape just outside may pass too.
    bool Intersects(const Bounds& box) const;
    bool Intersects(Vec3 centre, float radius) const;
};

} // namespace gloomers
