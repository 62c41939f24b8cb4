/*
 * Sums lamps into one colour and one direction at a point, and eases a probe towards a newer one.
 */
#include "engine/render/LightProbe.h"

#include "engine/render/Geometry.h"
#include "engine/render/Lighting.h"

namespace gloomers {

void LightProbe::Add(const LocalLight& lamp, Vec3 point) {
    const Vec3 light = lamp.color * lamp.Reach(point);
    lampColor += light;
    // Light (0.5, 0.5, 0) adds an arrow of length 1; equal lamps on opposite sides cancel out.
    toLamps += Geometry::UnitOr(lamp.position - point, Vec3(0)) * (light.r + light.g + light.b);
}

void LightProbe::MoveTowards(const LightProbe& target, float share) {
    sun = Math::Lerp(sun, target.sun, share);
    lampColor = Math::Lerp(lampColor, target.lampColor, share);
    toLamps = Math::Lerp(toLamps, target.toLamps, share);
}

} // namespace gloomers
