#include "engine/render/bake/LightSampler.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace gloomers {
namespace {

constexpr float SunDistance = 1000;
/// A lamp's own housing, this close to it, casts no shadow.
constexpr float LampClearance = 0.35f;
constexpr float SunBounce = 0.55f;
constexpr float DimmestLamp = 0.004f;
constexpr int MaxOcclusionRays = 16;

/// Unit vectors around the normal, each a golden angle after the last, so that any number of them is spread evenly.
const std::array<Vec2, MaxOcclusionRays> Spiral = [] {
    constexpr float GoldenAngle = 2.39996323f;
    std::array<Vec2, MaxOcclusionRays> turns;
    for (int i = 0; i < MaxOcclusionRays; ++i)
        turns[i] = {std::cos(GoldenAngle * float(i)), std::sin(GoldenAngle * float(i))};
    return turns;
}();

} // namespace

bool LightSampler::SeesSun(Vec3 point) const {
    return !rays.Blocked(point, lighting.toSun, SunDistance);
}

float LightSampler::SunFacing(Vec3 normal) const {
    return lighting.HasSun() ? std::clamp(glm::dot(normal, lighting.toSun) * 1.3f, 0.0f, 1.0f) : 0;
}

Vec3 LightSampler::Ambient(Vec3 normal) const {
    // Walls that meet at a right angle differ a little, so that corners show in the shade too.
    const Vec3 direct = lighting.Ambient(normal) * (1 + 0.07f * (normal.z * normal.z - normal.x * normal.x));
    // What turns away from the sun gets some of its light back from all around. In the colour of the sky, this keeps
    // shade bright and cool rather than grey.
    const float bounce = SunBounce * (1 - SunFacing(normal)) * std::min(1.0f, 1.3f - normal.y);
    return direct + lighting.ambientSky * lighting.sunColor.g * bounce;
}

float LightSampler::Openness(Vec3 point, Vec3 normal, int rayCount, float distance) const {
    if (settings.occlusionStrength <= 0 || !rays.AnythingAbove(point, normal, distance))
        return 1;
    rayCount = std::min(rayCount, MaxOcclusionRays);
    const Vec3 tangent = Geometry::Perpendicular(normal);
    const Vec3 bitangent = glm::cross(normal, tangent);
    float covered = 0;
    for (int i = 0; i < rayCount; ++i) {
        const float rise = glm::mix(0.15f, 0.9f, (float(i) + 0.5f) / float(rayCount));
        const Vec2 across = Spiral[i] * std::sqrt(1 - rise * rise);
        const Vec3 direction = normal * rise + tangent * across.x + bitangent * across.y;
        const auto hit = rays.Nearest(point, direction, distance);
        if (!hit)
            continue;
        // A point inside a wall counts as one at its foot, which is all that is seen of it.
        const bool inside = glm::dot(hit->normal, direction) > 0;
        covered += inside ? 0.5f : 1 - hit->distance / distance;
    }
    return 1 - settings.occlusionStrength * std::min(1.0f, 1.4f * covered / float(rayCount));
}

std::vector<LocalLight> LightSampler::LampsNear(const Bounds& box) const {
    std::vector<LocalLight> lamps;
    std::copy_if(lighting.baked.begin(), lighting.baked.end(), std::back_inserter(lamps),
                 [&](const LocalLight& lamp) { return box.DistanceTo(lamp.position) < lamp.range; });
    return lamps;
}

bool LightSampler::SeesLamp(Vec3 point, const LocalLight& lamp) const {
    const float distance = glm::distance(point, lamp.position);
    return !settings.lampShadows || distance <= LampClearance ||
           !rays.Blocked(point, (lamp.position - point) / distance, distance - LampClearance);
}

Vec3 LightSampler::LampLight(Vec3 point, Vec3 normal, const std::vector<LocalLight>& lamps) const {
    Vec3 sum(0);
    for (const LocalLight& lamp : lamps) {
        const float reach = lamp.Reach(point);
        if (reach < DimmestLamp)
            continue;
        const float facing = glm::dot(normal, Geometry::UnitOr(lamp.position - point, normal));
        if (facing > 0 && SeesLamp(point, lamp))
            sum += lamp.color * reach * std::sqrt(facing);
    }
    return sum;
}

float LightSampler::Brightest() const {
    const auto most = [](Vec3 color) { return std::max({std::abs(color.r), std::abs(color.g), std::abs(color.b)}); };
    // Ambient light varies by at most 7% with the direction, and its bounce by at most its own share.
    float sum = 1.07f * std::max(most(lighting.ambientSky), most(lighting.ambientGround)) +
                SunBounce * most(lighting.ambientSky) * std::abs(lighting.sunColor.g);
    // A lamp's reach and the square root of its facing are at most 1.
    for (const LocalLight& lamp : lighting.baked)
        sum += most(lamp.color);
    // What glows takes a light of about 1, whatever else there is; and a margin for rounding.
    return std::max(sum, 1.0f) * 1.001f;
}

} // namespace gloomers
