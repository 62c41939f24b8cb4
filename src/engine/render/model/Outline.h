#pragma once

#include "engine/render/Mesh.h"

#include <cstdint>
#include <span>
#include <vector>

/// What the shape builders share.
namespace gloomers::Outline {

/// One normal of a line's corner. A sharp corner has two of these, a gentle one has one.
struct Corner {
    std::size_t point;
    Vec2 normal;
    /// Whether an edge runs from this to the next.
    bool startsEdge;
};

/// The normals point to the right of the direction of travel.
std::vector<Corner> Corners(std::span<const Vec2> points, bool closed);

/// Positive for a counter-clockwise outline.
float SignedArea(std::span<const Vec2> points);

/// Three indices for each triangle of a counter-clockwise outline.
std::vector<std::uint32_t> Triangulate(std::span<const Vec2> points);

/// Moves a counter-clockwise outline's edges inwards.
std::vector<Vec2> Inset(std::span<const Vec2> points, float distance);

/// Turns each triangle's front to where its vertex normals point, and drops those without area.
Mesh FaceOutwards(Mesh mesh);

} // namespace gloomers::Outline
