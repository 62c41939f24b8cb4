#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace gloomers {

/// A point or spot light as plain numbers. assets/shaders/static.frag repeats `Reach`.
struct LocalLight {
    Vec3 position{0};
    float range = 1;
    /// Multiplied by the intensity.
    Vec3 color{1};
    /// The cone's share is clamp(dot(cone.xyz, direction from the light) + cone.w); a point light has (0, 0, 0, 1).
    Vec4 cone{0, 0, 0, 1};

    /// The share of the light, 0 to 1, that reaches a point when nothing is in the way.
    float Reach(Vec3 point) const;
};

/// The lights of the current World at one moment.
struct Lighting {
    Vec3 toSun{0, 1, 0};
    Vec3 sunColor{0};
    Vec3 ambientSky{0};
    Vec3 ambientGround{0};
    std::vector<LocalLight> baked;
    std::vector<LocalLight> moving;

    static Lighting Gather();

    bool HasSun() const { return sunColor != Vec3(0); }
    Vec3 Ambient(Vec3 normal) const { return glm::mix(ambientGround, ambientSky, normal.y * 0.5f + 0.5f); }
};

} // namespace gloomers
