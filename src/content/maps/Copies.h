#pragma once

#include "engine/core/JsonNode.h"
#include "engine/core/RandomGenerator.h"

#include <vector>

namespace gloomers {

/// A place in a file: `[x, z]` on the ground, or `[x, y, z]`.
Vec3 ReadPlace(const JsonNode& node);

/// Where the copies of a piece stand in its parent: what "at", "turn", "scale", "spots", "scatter", "repeat",
/// "around", "mirror" and "vary" come to. A piece with none of them has one copy, at its parent's origin.
std::vector<Mat4> ReadCopies(const JsonNode& piece, RandomGenerator& random);

} // namespace gloomers
