/*
 * Builds meshes with flat faces: boxes, wedges, quads, planes and extruded outlines. Box and
 * Extrude lay out their vertices in a fixed order, so that later steps can compute an index
 * instead of searching for it, and join the faces with bevels when asked to. They leave the
 * winding of triangles to Outline::FaceOutwards as their last step. Wedge is an extruded triangle,
 * and Plane is a Quad laid flat.
 */
#include "engine/render/Geometry.h"
#include "engine/render/Shapes.h"
#include "engine/render/model/Outline.h"

#include <algorithm>
#include <array>

namespace gloomers::Shapes {
namespace {

using Signs = glm::ivec3;

/// A box has three vertices at each corner: one for the face of each axis.
std::uint32_t BoxVertex(Signs corner, int axis) {
    // The signs make a corner number from 0 to 7. Corner (1, -1, 1) is 1 + 4 = 5, so its vertices
    // are 15, 16 and 17. Box has to add its vertices in this same order.
    return static_cast<std::uint32_t>(((corner.x > 0) + 2 * (corner.y > 0) + 4 * (corner.z > 0)) * 3 + axis);
}

// The reverse of the numbering in BoxVertex: bit 0 is x, bit 1 is y and bit 2 is z, so 5 gives (1,
// -1, 1).
Signs BoxCorner(int index) {
    return {index & 1 ? 1 : -1, index & 2 ? 1 : -1, index & 4 ? 1 : -1};
}

/// The corner with sign `a` on `axis`, and `b` and `c` on the two axes after it.
Signs CornerOn(int axis, int a, int b, int c) {
    Signs corner;
    corner[axis] = a;
    corner[(axis + 1) % 3] = b;
    corner[(axis + 2) % 3] = c;
    return corner;
}

// Fills the gaps between the six faces with 12 strips and 8 corner triangles. No vertices are
// added, so the normals blend from one face to the next across a bevel.
void AddBoxBevels(Mesh& mesh) {
    for (int axis = 0; axis < 3; ++axis) {
        const int first = (axis + 1) % 3;
        const int second = (axis + 2) % 3;
        for (int edge = 0; edge < 4; ++edge) {
            // Four edges run along each axis, and the low two bits of `edge` give their signs on
            // the two other axes. The z sign goes unused.
            const Signs signs = BoxCorner(edge);
            const Signs from = CornerOn(axis, -1, signs.x, signs.y);
            const Signs to = CornerOn(axis, 1, signs.x, signs.y);
            mesh.AddQuad(BoxVertex(from, first), BoxVertex(to, first), BoxVertex(to, second), BoxVertex(from, second));
        }
    }
    for (std::uint32_t corner = 0; corner < 8; ++corner)
        mesh.AddTriangle(corner * 3, corner * 3 + 1, corner * 3 + 2);
}

/// Adds one flat end of an extrusion, and returns its first vertex.
std::uint32_t AddLid(Mesh& mesh, std::span<const Vec2> points, std::span<const std::uint32_t> triangles, float z) {
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vec2& point : points)
        mesh.AddVertex({Vec3(point, z), {0, 0, z < 0 ? -1 : 1}, point});
    for (const std::uint32_t index : triangles)
        mesh.indices.push_back(base + index);
    return base;
}

} // namespace

Mesh Box(Vec3 size, float bevel) {
    const Vec3 half = glm::abs(size) * 0.5f;
    // A bevel beyond half of the shortest side would push the faces past each other. A box of 2 by
    // 4 by 6 takes at most 1.
    bevel = std::clamp(bevel, 0.0f, std::min({half.x, half.y, half.z}));
    Mesh mesh;
    for (int index = 0; index < 8; ++index) {
        const Vec3 corner(BoxCorner(index));
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 normal(0);
            normal[axis] = corner[axis];
            // Taken from the signs and not from the position, so the picture spans the face at any
            // size or bevel.
            const Vec2 uv = Geometry::ProjectAlongAxis(corner, normal) * 0.5f + 0.5f;
            // With a half size of 1 and a bevel of 0.25, the x vertex of corner (1, 1, 1) is at
            // (1, 0.75, 0.75): on the face's plane, but drawn in from its edges.
            mesh.AddVertex({corner * (half - bevel) + normal * bevel, normal, uv});
        }
    }
    for (int axis = 0; axis < 3; ++axis) {
        for (const int side : {-1, 1}) {
            const auto at = [&](int b, int c) { return BoxVertex(CornerOn(axis, side, b, c), axis); };
            mesh.AddQuad(at(-1, -1), at(1, -1), at(1, 1), at(-1, 1));
        }
    }
    if (bevel > 0)
        AddBoxBevels(mesh);
    return Outline::FaceOutwards(std::move(mesh));
}

Mesh Wedge(Vec3 size) {
    const Vec2 half(size.z / 2, size.y / 2);
    const std::array<Vec2, 3> side{-half, Vec2(half.x, -half.y), half};
    // The outline is drawn in z and y and extruded along x. A size of (1, 2, 4) gives a slope from
    // the bottom at z = -2 to the full height at z = 2.
    const Mat4 swapXAndZ(Vec4(0, 0, 1, 0), Vec4(0, 1, 0, 0), Vec4(1, 0, 0, 0), Vec4(0, 0, 0, 1));
    Mesh mesh;
    mesh.Append(Extrude(side, size.x), swapXAndZ);
    return mesh;
}

Mesh Quad(Vec2 size) {
    Mesh mesh;
    for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
        mesh.AddVertex({Vec3((uv - 0.5f) * size, 0), {0, 0, -1}, uv});
    mesh.AddQuad(0, 1, 2, 3);
    return mesh;
}

Mesh Plane(Vec2 size) {
    Mesh mesh = Quad(size);
    for (Vertex& vertex : mesh.vertices) {
        // Swapping two axes is a mirroring, which also turns the winding round. The same indices
        // therefore face up, to match the new normal.
        std::swap(vertex.position.y, vertex.position.z);
        vertex.normal = {0, 1, 0};
    }
    return mesh;
}

Mesh Extrude(std::span<const Vec2> outline, float depth, float bevel) {
    if (outline.size() < 3)
        return {};
    std::vector<Vec2> points(outline.begin(), outline.end());
    // Callers may list the outline either way round; from here on its signed area is not negative.
    if (Outline::SignedArea(points) < 0)
        std::reverse(points.begin(), points.end());
    const float half = depth / 2;
    bevel = std::min(bevel, half);

    Mesh mesh;
    // The lids keep one vertex for each outline point, in the same order, which `onLid` below
    // relies on.
    const std::vector<Vec2> lid = Outline::Inset(points, bevel);
    const std::vector<std::uint32_t> triangles = Outline::Triangulate(lid);
    const std::uint32_t lids[] = {AddLid(mesh, lid, triangles, -half), AddLid(mesh, lid, triangles, half)};

    const std::vector<Outline::Corner> corners = Outline::Corners(points, true);
    const auto rim = static_cast<std::uint32_t>(mesh.vertices.size());
    // Two vertices for each corner, the one at lower z first. A depth of 2 with a bevel of 0.25
    // puts them at -0.75 and 0.75, and the lids at -1 and 1.
    for (const Outline::Corner& corner : corners)
        for (const float z : {bevel - half, half - bevel})
            mesh.AddVertex({Vec3(points[corner.point], z), Vec3(corner.normal, 0), points[corner.point]});
    for (std::uint32_t i = 0; i < corners.size(); ++i) {
        // An entry that starts no edge has no wall between it and the entry after it.
        if (!corners[i].startsEdge)
            continue;
        const auto next = static_cast<std::uint32_t>((i + 1) % corners.size());
        mesh.AddQuad(rim + 2 * i, rim + 2 * i + 1, rim + 2 * next + 1, rim + 2 * next);
        // `end` picks the lid and the matching rim vertex alike: 0 for the lower z, 1 for the
        // higher.
        for (std::uint32_t end = 0; end < 2 && bevel > 0; ++end) {
            const auto onLid = [&](std::uint32_t at) { return lids[end] + std::uint32_t(corners[at].point); };
            mesh.AddQuad(rim + 2 * i + end, rim + 2 * next + end, onLid(next), onLid(i));
        }
    }
    return Outline::FaceOutwards(std::move(mesh));
}

} // namespace gloomers::Shapes
