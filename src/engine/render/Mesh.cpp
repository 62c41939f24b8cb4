/*
 * Builds and transforms indexed triangles. Append makes room and lets WriteMoved fill it, which
 * can also write into spans that a caller owns. Both copy whole triangles only, so spare indices
 * at the end of the source are left out.
 */
#include "engine/render/Mesh.h"

#include "engine/render/Geometry.h"

namespace gloomers {

std::uint32_t Mesh::AddVertex(const Vertex& vertex) {
    vertices.push_back(vertex);
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
}

// Splits along a to c, so the corners must follow the outline: 0, 1, 2, 3 gives 0, 1, 2 and 0, 2,
// 3.
void Mesh::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    indices.insert(indices.end(), {a, b, c, a, c, d});
}

void Mesh::Append(const Mesh& other, const Mat4& matrix) {
    // Taken before the resize: with 4 vertices already here, index 0 of `other` becomes 4.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    const std::size_t firstIndex = indices.size();
    vertices.resize(base + other.vertices.size());
    indices.resize(firstIndex + other.TriangleCount() * 3);
    other.WriteMoved(matrix, std::span(vertices).subspan(base), std::span(indices).subspan(firstIndex), base);
}

void Mesh::WriteMoved(const Mat4& matrix, std::span<Vertex> movedVertices, std::span<std::uint32_t> movedIndices,
                      std::uint32_t base) const {
    const glm::mat3 normalMatrix = Geometry::NormalMatrix(matrix);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        Vertex vertex = vertices[i];
        vertex.position = Geometry::MovePoint(matrix, vertex.position);
        // A normal that the matrix flattens to nothing, as a zero scale can, stays as it was.
        vertex.normal = Geometry::UnitOr(normalMatrix * vertex.normal, vertex.normal);
        movedVertices[i] = vertex;
    }
    const bool mirrors = Geometry::Mirrors(matrix);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t* corner = &indices[i];
        movedIndices[i] = base + corner[0];
        // Mirroring reverses the winding, so two corners swap to keep the triangle clockwise from
        // its front.
        movedIndices[i + 1] = base + corner[mirrors ? 2 : 1];
        movedIndices[i + 2] = base + corner[mirrors ? 1 : 2];
    }
}

Mesh& Mesh::Paint(Color color, float gloss, float glow) {
    for (Vertex& vertex : vertices) {
        vertex.color = color;
        vertex.gloss = gloss;
        vertex.glow = glow;
    }
    return *this;
}

// Unshares corners: a quad of 4 vertices and 6 indices ends with 6 of each. The result is built
// apart because the loop still reads the old vertices.
Mesh& Mesh::Facet() {
    Mesh faceted;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vertex corners[] = {vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
        const Vec3 normal = Geometry::FaceNormal(corners[0].position, corners[1].position, corners[2].position);
        for (Vertex corner : corners) {
            corner.normal = normal;
            faceted.indices.push_back(faceted.AddVertex(corner));
        }
    }
    return *this = std::move(faceted);
}

Bounds Mesh::CalculateBounds() const {
    Bounds box;
    for (const Vertex& vertex : vertices)
        box.Add(vertex.position);
    return box;
}

} // namespace gloomers
