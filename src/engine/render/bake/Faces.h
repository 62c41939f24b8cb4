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

/// Triangles over vertices that other arrays hold.
struct MeshView {
    std::span<const Vertex> vertices;
    std::span<const std::uint32_t> indices;

    std::size_t TriangleCount() const { return indices.size() / 3; }
};

/// Writes the faces of the mesh, in the order of their first triangles, to the start of `faces`, which has room for one
/// for each triangle, and gives how many there are. `indices`, as long as the mesh's, is filled with the mesh's indices
/// face after face, and each face's indices are its part of it, so that a face takes no allocation of its own: that
/// array must outlive the faces.
std::size_t FindFaces(MeshView mesh, std::span<std::uint32_t> indices, std::span<Face> faces);

} // namespace gloomers
