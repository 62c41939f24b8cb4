#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

namespace gloomers {

/// The walker that a mesh is baked for, and what it is baked from.
struct NavBakeSettings {
    float agentRadius = 0.7f;
    float agentHeight = 2.0f;
    float stepHeight = 0.5f;
    float maxSlope = 42.0f; ///< Degrees.
    float cellSize = 0.35f;
    float cellHeight = 0.1f;
    std::uint32_t layers = ~std::uint32_t{0};
    /// When given, only what can be walked to from one of these points is kept, so that nothing is ever sent to a roof
    /// or the top of a crate.
    std::vector<Vec3> seeds;
};

enum class NavPathStatus {
    Complete,
    Partial, ///< It ends as near to the goal as the mesh allows.
    Invalid  ///< There is no mesh.
};

struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    std::vector<Vec3> corners; ///< From the start to the end.

    float Length() const;
};

/// The current world's navigation mesh.
namespace NavMesh {

constexpr int WalkableArea = 0;
constexpr int JumpArea = 1;
constexpr float AnyDistance = std::numeric_limits<float>::infinity();

/// "Walkable" and "Jump" are known; any other name gives -1.
int AreaFromName(std::string_view name);

/// Replaces the mesh with one made from the solid colliders that have no rigid body, and from the `NavLink`s, of the
/// objects that are active now.
void Bake(const NavBakeSettings& settings = {});
void Clear();

/// The nearest point of the mesh.
std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance = AnyDistance);

/// The way between the mesh points nearest to the two ends.
NavPath CalculatePath(Vec3 from, Vec3 to);

} // namespace NavMesh

} // namespace gloomers
