/*
 * Turns a view-projection matrix into six unit planes, then keeps a shape unless it lies wholly
 * behind one of them.
 */
#include "engine/render/Frustum.h"

#include <glm/matrix.hpp>

#include <algorithm>

namespace gloomers {

Frustum Frustum::FromMatrix(const Mat4& viewProjection) {
    // glm indexes columns; once transposed, rows[3] + rows[0] is the plane where w + x is zero.
    const Mat4 rows = glm::transpose(viewProjection);
    Frustum frustum{{rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1], rows[3] + rows[2],
                     rows[3] - rows[2]}};
    for (Vec4& plane : frustum.planes)
        plane /= glm::length(Vec3(plane));
    return frustum;
}

bool Frustum::Intersects(const Bounds& box) const {
    return std::all_of(planes.begin(), planes.end(), [&](const Vec4& plane) {
        // The right side is the box's reach along the normal: extents (1, 2, 3) on normal (0.6,
        // 0.8, 0) give 2.2.
        return glm::dot(plane, Vec4(box.Center(), 1)) >= -glm::dot(glm::abs(Vec3(plane)), box.Extents());
    });
}

bool Frustum::Intersects(Vec3 centre, float radius) const {
    return std::all_of(planes.begin(), planes.end(),
                       [&](const Vec4& plane) { return glm::dot(plane, Vec4(centre, 1)) >= -radius; });
}

} // namespace gloomers
