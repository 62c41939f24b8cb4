/*
 * Copies the scene's lights into plain numbers and works out how much of a lamp reaches a point.
 * Gather sorts lamps into baked and moving ones and keeps a single sun and ambient light.
 * ToLocalLight packs a spot's cone so that Reach needs just a dot product and an addition for it.
 */
#include "engine/render/Lighting.h"

#include "engine/render/Environment.h"
#include "engine/render/Geometry.h"
#include "engine/render/Light.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace gloomers {
namespace {

/// The share of a spot's cone that has its full brightness.
constexpr float SpotCore = 0.55f;

LocalLight ToLocalLight(const Light& light) {
    const Transform& transform = light.GetTransform();
    LocalLight local{transform.Position(), light.range, light.color.Rgb() * light.intensity};
    if (light.type == LightType::Spot) {
        // The clamp keeps the divisor below above zero: at 0 degrees both cosines would be 1.
        const float halfAngle = glm::radians(std::clamp(light.spotAngle, 1.0f, 179.0f) / 2);
        const float outer = std::cos(halfAngle);
        // For 50 degrees the share is 0 at 25 degrees off the axis and 1 from 13.75 inwards.
        local.cone = Vec4(transform.Forward(), -outer) / (std::cos(halfAngle * SpotCore) - outer);
    }
    return local;
}

} // namespace

float LocalLight::Reach(Vec3 point) const {
    const Vec3 offset = point - position;
    const float squared = glm::dot(offset, offset);
    const float fade = 1 - squared / (range * range);
    // Squaring would turn a negative fade positive and light points beyond the range.
    if (fade <= 0)
        return 0;
    // A point light's cone makes this 1; the floor avoids dividing by zero at the lamp itself.
    const float inCone = glm::dot(Vec3(cone), offset) / std::sqrt(std::max(squared, 1e-6f)) + cone.w;
    return fade * fade * std::clamp(inCone, 0.0f, 1.0f);
}

Lighting Lighting::Gather() {
    const RenderScene& scene = RenderScene::Get();
    const AmbientLight ambient = scene.environments.empty() ? AmbientLight{} : scene.environments.back()->ambient;
    Lighting lighting;
    lighting.ambientSky = ambient.sky.Rgb();
    lighting.ambientGround = ambient.ground.Rgb();
    for (const Light* light : scene.lights) {
        if (light->type == LightType::Sun) {
            lighting.toSun = -light->GetTransform().Forward();
            lighting.sunColor = light->color.Rgb() * light->intensity;
        } else if (light->intensity > 0 && light->range > 0) {
            (light->baked ? lighting.baked : lighting.moving).push_back(ToLocalLight(*light));
        }
    }
    return lighting;
}

} // namespace gloomers
