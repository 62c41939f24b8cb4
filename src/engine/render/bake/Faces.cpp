#include "engine/render/bake/Faces.h"

#include "engine/render/Geometry.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <numeric>
#include <utility>

namespace gloomers {
namespace {

/// A triangle's corner and normal, rounded so that corners of one face which coincide are equal.
using CornerKey = std::array<int, 6>;

std::size_t HashOf(const CornerKey& key) {
    std::uint64_t hash = 0x9E3779B97F4A7C15u;
    for (const int part : key)
        hash = (hash ^ static_cast<std::uint32_t>(part)) * 0xBF58476D1CE4E5B9u;
    return static_cast<std::size_t>(hash ^ (hash >> 31U));
}

Vec3 TriangleNormal(MeshView mesh, const std::uint32_t* corners) {
    return Geometry::FaceNormal(mesh.vertices[corners[0]].position, mesh.vertices[corners[1]].position,
                                mesh.vertices[corners[2]].position);
}

constexpr std::uint32_t Empty = ~0u;

/// A corner met so far, with the first triangle met there.
struct Slot {
    CornerKey key{};
    std::uint32_t triangle = Empty;
};

/// What FindFaces needs only while it works, kept for the thread's next mesh: a map is hundreds of meshes, and while
/// it loads, every allocation can wait for one on another thread. What a large mesh needed is let go.
struct Scratch {
    std::vector<Slot> table;
    std::vector<std::uint32_t> leaders;
    std::vector<std::uint32_t> firstOfLeader;

    void LetGoOfLarge() {
        constexpr std::size_t LargestKept = std::size_t{1} << 16U;
        if (table.capacity() > LargestKept)
            *this = {};
    }
};

thread_local Scratch scratch;

/// For each triangle, the first triangle of its face: of those that it is joined to by corners in one plane. Which
/// corners are compared with which changes neither the faces nor which triangle comes first in each.
void GroupTriangles(MeshView mesh, std::vector<std::uint32_t>& leader) {
    const std::size_t triangles = mesh.TriangleCount();
    leader.resize(triangles);
    std::iota(leader.begin(), leader.end(), 0u);
    const auto find = [&](std::uint32_t triangle) {
        while (leader[triangle] != triangle)
            triangle = leader[triangle] = leader[leader[triangle]];
        return triangle;
    };

    // A table at most half full.
    const std::size_t mask = std::bit_ceil(std::max<std::size_t>(triangles * 6, 16)) - 1;
    std::vector<Slot>& table = scratch.table;
    table.assign(mask + 1, Slot{});
    for (std::uint32_t triangle = 0; triangle < triangles; ++triangle) {
        const glm::ivec3 n(glm::round(TriangleNormal(mesh, &mesh.indices[std::size_t{triangle} * 3]) * 200.0f));
        for (std::uint32_t corner = 0; corner < 3; ++corner) {
            const glm::ivec3 p(glm::round(mesh.vertices[mesh.indices[triangle * 3 + corner]].position * 500.0f));
            const CornerKey key{p.x, p.y, p.z, n.x, n.y, n.z};
            std::size_t at = HashOf(key) & mask;
            while (table[at].triangle != Empty && table[at].key != key)
                at = (at + 1) & mask;
            if (table[at].triangle == Empty) {
                table[at] = {key, triangle};
                continue;
            }
            const std::uint32_t a = find(table[at].triangle);
            const std::uint32_t b = find(triangle);
            leader[std::max(a, b)] = std::min(a, b);
        }
    }
    for (std::uint32_t triangle = 0; triangle < leader.size(); ++triangle)
        leader[triangle] = find(triangle);
}

/// Takes the smallest rectangle that runs along an edge of the first triangle.
void FitRectangle(Face& face, MeshView mesh) {
    const auto corner = [&](std::size_t i) { return mesh.vertices[face.indices[i]].position; };
    face.normal = TriangleNormal(mesh, face.indices.data());
    float smallest = std::numeric_limits<float>::max();
    for (std::size_t edge = 0; edge < 3; ++edge) {
        const Vec3 u = Geometry::UnitOr(corner((edge + 1) % 3) - corner(edge), Geometry::Perpendicular(face.normal));
        const Vec3 v = glm::cross(face.normal, u);
        Vec2 low(0);
        Vec2 high(0);
        for (std::size_t i = 1; i < face.indices.size(); ++i) {
            const Vec2 at(glm::dot(corner(i) - corner(0), u), glm::dot(corner(i) - corner(0), v));
            low = glm::min(low, at);
            high = glm::max(high, at);
        }
        const Vec2 size = glm::max(high - low, Vec2(1e-4f));
        if (size.x * size.y < smallest) {
            smallest = size.x * size.y;
            face.origin = corner(0) + u * low.x + v * low.y;
            face.axisU = u;
            face.axisV = v;
            face.size = size;
        }
    }
}

} // namespace

Vec2 Face::ShareOf(Vec3 point) const {
    return Vec2(glm::dot(point - origin, axisU), glm::dot(point - origin, axisV)) / size;
}

std::size_t FindFaces(MeshView mesh, std::span<std::uint32_t> indices, std::span<Face> faces) {
    std::vector<std::uint32_t>& leaders = scratch.leaders;
    GroupTriangles(mesh, leaders);
    // The triangles of each face are counted first, so that each face's indices go straight to their place.
    std::vector<std::uint32_t>& firstOfLeader = scratch.firstOfLeader;
    firstOfLeader.assign(leaders.size(), 0);
    for (const std::uint32_t leader : leaders)
        ++firstOfLeader[leader];
    std::size_t count = 0;
    std::uint32_t next = 0;
    for (std::uint32_t& first : firstOfLeader) {
        const std::uint32_t size = std::exchange(first, next) * 3;
        if (size > 0)
            faces[count++] = {.indices = indices.subspan(next, size)};
        next += size;
    }
    for (std::size_t triangle = 0; triangle < leaders.size(); ++triangle) {
        const std::uint32_t* corners = &mesh.indices[triangle * 3];
        std::copy(corners, corners + 3, indices.begin() + firstOfLeader[leaders[triangle]]);
        firstOfLeader[leaders[triangle]] += 3;
    }
    scratch.LetGoOfLarge();
    for (Face& face : faces.first(count))
        FitRectangle(face, mesh);
    return count;
}

} // namespace gloomers
