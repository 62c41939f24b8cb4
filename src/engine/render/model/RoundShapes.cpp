/*
 * Builds round meshes by sweeping a profile about the y axis, or a circle along a path. The solids
 * of revolution describe their profile as a list of rings, which Revolve turns into rows of
 * vertices joined by quads; Tube makes its rows itself, as its direction changes from point to
 * point. The builders don't care about winding, because Outline::FaceOutwards sets it from the
 * normals at the end and drops triangles without area. That also lets rings share a point, at a
 * pole or a hard edge.
 */
#include "engine/render/Geometry.h"
#include "engine/render/Shapes.h"
#include "engine/render/model/Outline.h"

#include <algorithm>
#include <cmath>

namespace gloomers::Shapes {
namespace {

using Geometry::FullTurn;

constexpr int MinSides = 3;

/// A point of a profile: (radius, height), with its normal in the same plane.
struct Ring {
    // x is the distance from the axis and y the height.
    Vec2 point;
    Vec2 normal;
    // False leaves a gap to the next ring, which usually lies at the same point with another
    // normal, for a hard edge.
    bool joinsNext = true;
};

/// Joins two rows of `sides` + 1 vertices, the second right after the first.
void JoinRows(Mesh& mesh, std::uint32_t first, int sides) {
    const auto row = static_cast<std::uint32_t>(sides + 1);
    for (std::uint32_t i = first; i + 1 < first + row; ++i)
        mesh.AddQuad(i, i + 1, i + row + 1, i + row);
}

// Needs at least two rings, since the texture coordinate divides by their number less one. An arc
// short of a full turn starts at angle 0 and its two ends stay open.
Mesh Revolve(const std::vector<Ring>& rings, int sides, float arc = FullTurn) {
    sides = std::max(sides, MinSides);
    const bool whole = arc >= FullTurn;
    // Half a step puts flat sides, not edges, towards the axes.
    const float start = whole ? FullTurn / float(sides) / 2 : 0;
    Mesh mesh;
    for (std::size_t row = 0; row < rings.size(); ++row) {
        const Ring& ring = rings[row];
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (int side = 0; side <= sides; ++side) {
            // The last column repeats the first with u = 1 instead of 0. The remainder gives both
            // exactly the same angle, so no crack opens at the seam.
            const float angle = start + arc * float(whole ? side % sides : side) / float(sides);
            const Vec2 around(std::cos(angle), std::sin(angle));
            const auto spin = [&](Vec2 v) { return Vec3(v.x * around.x, v.y, v.x * around.y); };
            const Vec2 uv(float(side) / float(sides), float(row) / float(rings.size() - 1));
            mesh.AddVertex({spin(ring.point), spin(ring.normal), uv});
        }
        // These quads refer to the next row before its vertices exist, so their facing can't be
        // judged until the loop is done.
        if (ring.joinsNext && row + 1 < rings.size())
            JoinRows(mesh, first, sides);
    }
    return Outline::FaceOutwards(std::move(mesh));
}

/// Adds part of a circle to a profile; angles are in turns, from the outward direction towards up.
void AddArc(std::vector<Ring>& rings, Vec2 centre, float radius, float from, float to, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const float angle = FullTurn * glm::mix(from, to, float(step) / float(steps));
        const float across = std::cos(angle);
        // Rounding leaves the cosine of a quarter turn slightly off zero. Set to 0, it puts a pole
        // exactly on the axis.
        const Vec2 normal(std::abs(across) < 1e-5f ? 0 : across, std::sin(angle));
        rings.push_back({centre + normal * radius, normal});
    }
}

// About a quarter of the sides, but at least two: 16 sides give 4 steps, 6 give 2.
int QuarterSteps(int sides) {
    return std::max(2, (sides + 1) / 4);
}

/// Closes a row of `sides` + 1 vertices with a flat fan.
void AddCap(Mesh& mesh, std::uint32_t row, int sides, Vec3 normal) {
    // The row is copied because its vertices already carry the side's normals. The repeated last
    // vertex is left out, and four sides give the triangles 0 1 2 and 0 2 3, counted from the
    // first copy.
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (std::uint32_t i = 0; i < std::uint32_t(sides); ++i) {
        Vertex vertex = mesh.vertices[row + i];
        vertex.normal = normal;
        mesh.AddVertex(vertex);
        if (i >= 2)
            mesh.AddTriangle(first, first + i - 1, first + i);
    }
}

} // namespace

Mesh Sphere(float radius, int sides) {
    std::vector<Ring> rings;
    AddArc(rings, Vec2(0), radius, -0.25f, 0.25f, std::max(3, (sides + 1) / 2));
    return Revolve(rings, sides);
}

Mesh Dome(float radius, int sides) {
    // The flat base ends in a ring that isn't joined; the arc starts again at the same rim with an
    // outward normal, which keeps the rim sharp.
    std::vector<Ring> rings{{Vec2(0), {0, -1}}, {{radius, 0}, {0, -1}, false}};
    AddArc(rings, Vec2(0), radius, 0, 0.25f, QuarterSteps(sides));
    return Revolve(rings, sides);
}

Mesh Cylinder(float bottomRadius, float topRadius, float height, int sides, float bevel) {
    const float half = height / 2;
    // At right angles to the slanted side: bottom radius 1, top radius 0 and height 1 give (1, 1)
    // normalized.
    const Vec2 outward = Vec2(Geometry::UnitOr({height, bottomRadius - topRadius, 0}, {1, 0, 0}));
    // The bevel can't exceed half the height or the radius, so the rings neither cross nor pass
    // the axis. At 0 the cap's rim and the side's end coincide, the quads between them have no
    // area and are dropped, and the edge is hard.
    const float low = std::max(0.0f, std::min({bevel, half, bottomRadius}));
    const float high = std::max(0.0f, std::min({bevel, half, topRadius}));
    return Revolve({{{0, -half}, {0, -1}},
                    {{bottomRadius - low, -half}, {0, -1}},
                    {{bottomRadius, low - half}, outward},
                    {{topRadius, half - high}, outward},
                    {{topRadius - high, half}, {0, 1}},
                    {{0, half}, {0, 1}}},
                   sides);
}

Mesh Capsule(float radius, float height, int sides) {
    // The height includes both round ends: radius 0.5 and height 2 leave a straight part from -0.5
    // to 0.5. A height below two radii gives a sphere.
    const float half = std::max(0.0f, height / 2 - radius);
    std::vector<Ring> rings;
    AddArc(rings, {0, -half}, radius, -0.25f, 0, QuarterSteps(sides));
    AddArc(rings, {0, half}, radius, 0, 0.25f, QuarterSteps(sides));
    return Revolve(rings, sides);
}

Mesh Torus(float ringRadius, float tubeRadius, int sides, float arc) {
    std::vector<Ring> rings;
    // The tube's circle starts and ends on its inner side, facing the axis.
    AddArc(rings, {ringRadius, 0}, tubeRadius, -0.5f, 0.5f, std::clamp(sides / 2, 4, 8));
    return Revolve(rings, sides, std::min(arc / 360, 1.0f) * FullTurn);
}

Mesh Lathe(std::span<const Vec2> profile, int sides) {
    if (profile.size() < 2)
        return {};
    std::vector<Vec2> points(profile.begin(), profile.end());
    // A profile that returns to its first point is a ring and keeps its hole. Any other is closed
    // to the axis at both ends: (1, 0), (1, 2) becomes (0, 0), (1, 0), (1, 2), (0, 2), a capped
    // cylinder.
    const bool isRing = points.front() == points.back();
    if (!isRing && points.front().x > 0)
        points.insert(points.begin(), Vec2(0, points.front().y));
    if (!isRing && points.back().x > 0)
        points.emplace_back(0, points.back().y);
    // Corners gives normals to the right of travel, which face outwards only in counter-clockwise
    // order. The axis points must be in place before the area is measured.
    if (Outline::SignedArea(points) < 0)
        std::reverse(points.begin(), points.end());
    std::vector<Ring> rings;
    for (const Outline::Corner& corner : Outline::Corners(points, false))
        rings.push_back({points[corner.point], corner.normal, corner.startsEdge});
    return Revolve(rings, sides);
}

Mesh Tube(std::span<const Vec4> path, int sides) {
    if (path.size() < 2)
        return {};
    sides = std::max(sides, MinSides);
    // The mean of the unit directions of both neighbouring edges, so a long edge counts no more
    // than a short one. At either end one of them is zero and the other decides.
    const auto direction = [&](std::size_t i) {
        const Vec3 before(path[i] - path[i == 0 ? 0 : i - 1]);
        const Vec3 after(path[std::min(i + 1, path.size() - 1)] - path[i]);
        return Geometry::UnitOr(Geometry::UnitOr(before, Vec3(0)) + Geometry::UnitOr(after, Vec3(0)), {0, 1, 0});
    };
    Mesh mesh;
    Vec3 across = Geometry::Perpendicular(direction(0));
    std::uint32_t row = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec3 along = direction(i);
        // Carries the previous row's reference direction on, less its part along the new
        // direction, so the rows don't twist against each other at bends.
        across = Geometry::UnitOr(across - along * glm::dot(across, along), Geometry::Perpendicular(along));
        row = static_cast<std::uint32_t>(mesh.vertices.size());
        for (int side = 0; side <= sides; ++side) {
            const float angle = FullTurn * float(side % sides) / float(sides);
            const Vec3 normal = across * std::cos(angle) + glm::cross(along, across) * std::sin(angle);
            const Vec2 uv(float(side) / float(sides), float(i) / float(path.size() - 1));
            mesh.AddVertex({Vec3(path[i]) + normal * path[i].w, normal, uv});
        }
        if (i + 1 < path.size())
            JoinRows(mesh, row, sides);
    }
    // The caps copy finished rows, so they come after the loop, when `row` still holds the start
    // of the last one.
    AddCap(mesh, 0, sides, -direction(0));
    AddCap(mesh, row, sides, direction(path.size() - 1));
    return Outline::FaceOutwards(std::move(mesh));
}

} // namespace gloomers::Shapes
