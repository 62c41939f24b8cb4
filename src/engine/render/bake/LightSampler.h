#pragma once

#include "engine/render/Lighting.h"
#include "engine/render/bake/BakeInput.h"
#include "engine/render/bake/RayScene.h"

#include <vector>

namespace gloomers {

/// Answers how much light falls on a point of the static geometry. Points must be lifted off their surface.
struct LightSampler {
    /// How far a point is lifted, in metres.
    static constexpr float Lift = 0.03f;

    const RayScene& rays;
    const Lighting& lighting;
    const BakeSettings& settings;

    bool SeesSun(Vec3 point) const;
    /// The share of the sun's colour that a surface takes by its direction alone.
    float SunFacing(Vec3 normal) const;
    Vec3 Ambient(Vec3 normal) const;
    /// The share of the ambient light that is left where other surfaces are near.
    float Openness(Vec3 point, Vec3 normal, int rayCount, float distance) const;

    std::vector<LocalLight> LampsNear(const Bounds& box) const;
    bool SeesLamp(Vec3 point, const LocalLight& lamp) const;
    Vec3 LampLight(Vec3 point, Vec3 normal, const std::vector<LocalLight>& lamps) const;
    /// More than any channel of the ambient light and the lamps' together can reach, wherever it is sampled.
    float Brightest() const;
};

} // namespace gloomers
