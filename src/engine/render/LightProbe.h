#pragma once

#include "engine/core/Math.h"

namespace gloomers {

struct LocalLight;

/// The light that reaches one moving thing, reduced to what the vertex shader takes.
struct LightProbe {
    /// 0 in the map's shadow, 1 in the open sun.
    float sun = 1;
    /// The sum of the point and spot lights, and of the directions towards them, each as long as its light is bright.
    Vec3 lampColor{0};
    Vec3 toLamps{0};

    void Add(const LocalLight& lamp, Vec3 point);
    void MoveTowards(const LightProbe& target, float share);
};

/// A renderer's memory of the baked light at its place, so that rays are cast only after it has moved.
struct ProbeCache {
    LightProbe target;
    /// Follows `target`, so that crossing a shadow's edge does not flicker.
    LightProbe eased;
    Vec3 position{0};
    /// The renderer's count of frames when this was last used; zero for never.
    long frame = 0;
};

} // namespace gloomers
