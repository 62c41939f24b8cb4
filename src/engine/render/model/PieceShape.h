#pragma once

#include "engine/core/JsonNode.h"
#include "engine/render/Mesh.h"

#include <optional>

namespace gloomers {

enum class Detail {
    Full,
    Far ///< Without bevels, and with half the sides.
};

/// The white mesh of a model piece's shape, in the piece's own space; none for a piece that only holds others.
std::optional<Mesh> ReadPieceShape(const JsonNode& piece, Detail detail);

/// Reads "x", "y" or "z" as 0, 1 or 2.
int ReadAxis(const JsonNode& node);
/// Reads three numbers, or one that stands for all three.
Vec3 ReadSize(const JsonNode& node);

} // namespace gloomers
