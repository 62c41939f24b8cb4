#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace gloomers {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    Color color{1, 1, 1, 1};
    /// 0 to 1: strength of the highlight.
    float gloss = 0;
    /// 0 to 1: how far the surface shines by itself, whatever the light.
    float glow = 0;
};

/// Triangles, clockwise as seen from their front. Once drawn, a mesh must not change: make a new one.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    std::uint32_t AddVertex(const Vertex& vertex);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    /// Adds a moved copy of `other`. A mirroring matrix keeps the fronts outside.
    void Append(const Mesh& other, const Mat4& matrix = Mat4(1));
    /// Writes the copy that Append adds, with `base` added to each index: as many vertices as the mesh has, and three
    /// indices for each of its triangles.
    void WriteMoved(const Mat4& matrix, std::span<Vertex> movedVertices, std::span<std::uint32_t> movedIndices,
                    std::uint32_t base = 0) const;

    Mesh& Paint(Color color, float gloss = 0, float glow = 0);
    /// Gives each triangle its own vertices and normal.
    Mesh& Facet();

    std::size_t TriangleCount() const { return indices.size() / 3; }
    Bounds CalculateBounds() const;
};

using SharedMesh = std::shared_ptr<const Mesh>;

/// A shared mesh grows no more, so what its vectors hold in reserve is let go.
inline SharedMesh Share(Mesh mesh) {
    mesh.vertices.shrink_to_fit();
    mesh.indices.shrink_to_fit();
    return std::make_shared<const Mesh>(std::move(mesh));
}

} // namespace gloomers
