#pragma once

#include "engine/render/Mesh.h"

#include <vector>

namespace gloomers {

/// Triangles of one mesh that touch and lie in one plane, with the rectangle around them.
struct Face {
    /// Three for each triangle.
    std::vector<std::uint32_t> indices;
    Vec3 normal{0};
    /// The rectangle: a corner, two unit axes, and the metres along each.
    Vec3 origin{0};
    Vec3 axisU{0};
    Vec3 axisV{0};
    Vec2 size{0};

    /// `share` runs from 0 to 1 along each axis.
    Vec3 PointAt(Vec2 share) const { return origin + axisU * (share.x * size.x) + axisV * (share.y * size.y); }
    Vec2 ShareOf(Vec3 point) const;
};

std::vector<Face> FindFaces(const Mesh& mesh);

} // namespace gloomers
