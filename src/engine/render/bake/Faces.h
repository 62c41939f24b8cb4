#pragma once

#include "engine/render/Mesh.h"

#include <span>
#include <vector>

namespace gloomers {

/// Triangles of one mesh that touch and lie in one plane, with the rectangle around them.
struct Face {
    /// Three for each triangle, in the array that FindFaces filled.
    std::span<std::uint32_t> indices;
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

/// The faces of the mesh, in the order of their first triangles. `indices` is filled with the mesh's indices face after
/// face, and each face's indices are its part of it: one array for all of them, so that a map of a few thousand faces
/// takes a few allocations rather than one for each face. It must be kept, and not be changed in size, while the faces
/// are in use.
std::vector<Face> FindFaces(const Mesh& mesh, std::vector<std::uint32_t>& indices);

} // namespace gloomers
