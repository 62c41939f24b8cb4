#pragma once

#include "engine/core/Math.h"

#include <span>
#include <vector>

namespace gloomers {

/// A walk along the navigation mesh.
class Route {
public:
    Route() = default;
    Route(Vec3 from, Vec3 to);

    float Length() const { return length; }
    /// The way to go from `feet`, dropping the corners that have been reached. Zero at the end.
    Vec3 Heading(Vec3 feet);
    bool NeedsJump(Vec3 feet) const;
    /// How close the walk's first stretch comes to being cut off by `chasers`, which go `speedRatio` times as fast:
    /// the least distance left between them and the walker.
    float Clearance(std::span<const Vec3> chasers, float speedRatio) const;

private:
    std::vector<Vec3> corners;
    float length = 0;
    std::size_t next = 1;
};

} // namespace gloomers
