/*
 * Works out normals, triangles and inset borders for flat outlines, and sets the winding of
 * finished meshes. The normals come from EdgeNormal and lie to the right of travel, so they point
 * outwards only on a counter-clockwise outline; SignedArea tells a caller whether to reverse its
 * points first. The last point leads back to the first, except in Corners for an open line. No
 * state is kept between calls.
 */
#include "engine/render/model/Outline.h"

#include <algorithm>
#include <numeric>

namespace gloomers::Outline {
namespace {

/// Edges that meet at less than about 40 degrees are shaded as one curve.
constexpr float SmoothCosine = 0.76f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Travel along (1, 0) gives (0, -1). An edge without length, as between repeated points, gets (1,
// 0) instead of a division by zero.
Vec2 EdgeNormal(Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float length = glm::length(along);
    return length > 0 ? Vec2(along.y, -along.x) / length : Vec2(1, 0);
}

bool IsEar(std::span<const Vec2> points, const std::vector<std::uint32_t>& ring, Vec2 a, Vec2 b, Vec2 c) {
    if (Cross(b - a, c - b) <= 0)
        return false;
    return std::none_of(ring.begin(), ring.end(), [&](std::uint32_t index) {
        const Vec2& p = points[index];
        // Corners are matched by position, not by index, so a second point in the same place
        // doesn't block the ear. Other points on the triangle's border do count as inside.
        const bool isCorner = p == a || p == b || p == c;
        return !isCorner && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
    });
}

} // namespace

std::vector<Corner> Corners(std::span<const Vec2> points, bool closed) {
    std::vector<Corner> corners;
    const std::size_t count = points.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2& previous = points[(i + count - 1) % count];
        const Vec2& next = points[(i + 1) % count];
        const Vec2 before = EdgeNormal(previous, points[i]);
        const Vec2 after = EdgeNormal(points[i], next);
        if (!closed && i == 0) {
            corners.push_back({i, after, true});
        } else if (!closed && i + 1 == count) {
            corners.push_back({i, before, false});
        } else if (glm::dot(before, after) > SmoothCosine) {
            // The longer edge has more say, so that a long flat side stays flat beside a short chamfer.
            const Vec2 mean = before * glm::distance(previous, points[i]) + after * glm::distance(points[i], next);
            corners.push_back({i, glm::length(mean) > 0 ? glm::normalize(mean) : after, true});
        } else {
            // Two normals at one point keep the edge hard. At a square's corner the dot product is
            // 0, so the first entry ends the old edge and the second starts the new one.
            corners.push_back({i, before, false});
            corners.push_back({i, after, true});
        }
    }
    return corners;
}

float SignedArea(std::span<const Vec2> points) {
    float doubled = 0;
    for (std::size_t i = 0; i < points.size(); ++i)
        doubled += Cross(points[i], points[(i + 1) % points.size()]);
    return doubled / 2;
}

// Each pass cuts off one triangle and removes its middle corner, so the loop ends after n - 2
// passes. A square gives 0 1 2, then 0 2 3; fewer than three points give nothing.
std::vector<std::uint32_t> Triangulate(std::span<const Vec2> points) {
    std::vector<std::uint32_t> ring(points.size());
    std::iota(ring.begin(), ring.end(), 0u);
    std::vector<std::uint32_t> triangles;
    while (ring.size() >= 3) {
        const std::size_t count = ring.size();
        const auto at = [&](std::size_t i) { return ring[i % count]; };
        // An outline that crosses itself may have no ear; then the last corner is cut off regardless.
        std::size_t i = 0;
        while (i + 1 < count && !IsEar(points, ring, points[at(i)], points[at(i + 1)], points[at(i + 2)]))
            ++i;
        triangles.insert(triangles.end(), {at(i), at(i + 1), at(i + 2)});
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>((i + 1) % count));
    }
    return triangles;
}

std::vector<Vec2> Inset(std::span<const Vec2> points, float distance) {
    constexpr float MitreLimit = 0.4f;
    std::vector<Vec2> inset;
    const std::size_t count = points.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = EdgeNormal(points[(i + count - 1) % count], points[i]);
        const Vec2 after = EdgeNormal(points[i], points[(i + 1) % count]);
        // Dividing by 1 + dot moves both edges by the full distance: a square's corner (1, 0) with
        // distance 0.1 goes to (0.9, 0.1). The limit keeps a sharp spike from shooting off; no
        // corner moves more than about 2.24 times the distance.
        inset.push_back(points[i] - (before + after) * distance / std::max(1 + glm::dot(before, after), MitreLimit));
    }
    return inset;
}

Mesh FaceOutwards(Mesh mesh) {
    const std::vector<std::uint32_t> indices = std::move(mesh.indices);
    mesh.indices.clear();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vertex& a = mesh.vertices[indices[i]];
        const Vertex& b = mesh.vertices[indices[i + 1]];
        const Vertex& c = mesh.vertices[indices[i + 2]];
        const Vec3 front = glm::cross(b.position - a.position, c.position - a.position);
        // The squared length is compared, so this drops triangles whose cross product is shorter
        // than about 3e-9. Their vertices stay in the mesh.
        if (glm::dot(front, front) < 1e-17f)
            continue;
        const bool flip = glm::dot(front, a.normal + b.normal + c.normal) < 0;
        mesh.AddTriangle(indices[i], indices[i + (flip ? 2 : 1)], indices[i + (flip ? 1 : 2)]);
    }
    return mesh;
}

} // namespace gloomers::Outline
