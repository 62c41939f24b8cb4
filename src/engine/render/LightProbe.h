#pragma once

#include "engine/core/Math.h"

namespace gloomers {

/// The light that reaches one moving thing, reduced to what the vertex shader takes.
struct LightProbe {
    /// 0 in the map's shadow, 1 in the open sun.
    float sun = 1;
    /// The sum of the point and spot lights, and the mean direction towards them.
    Vec3 localColor{0};
    Vec3 localDirection{0, 1, 0};
};

/// A renderer's memory of the baked light at its place, so that rays are cast only after it has moved.
struct ProbeCache {
    LightProbe baked;
    Vec3 position{0};
    /// The sun's share, eased so that crossing a shadow's edge does not flicker.
    float easedSun = 1;
    long lastFrame = -1;
    unsigned bakeVersion = 0;
};

} // namespace gloomers
