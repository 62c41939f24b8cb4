/*
 * Folds the volumes that reach a camera into one set of numbers, and grades single colours by
 * them. At starts from values that change nothing and hands each volume in range to BlendIn, in
 * the scene's list order, so a later volume works on what the earlier ones left.
 */
#include "engine/render/PostEffects.h"

#include "engine/render/Geometry.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace gloomers {
namespace {

void BlendIn(PostEffects& effects, const PostProcessVolume& volume) {
    const float weight = std::clamp(volume.weight, 0.0f, 1.0f);
    // From a bloom of 0, an intensity of 0.6 at weight 0.5 gives 0.3. A weight of one replaces the
    // earlier value outright.
    const auto towards = [&](auto& value, auto target) { value += (target - value) * weight; };
    if (volume.depthOfField && volume.depthOfField->active)
        towards(effects.blur, volume.depthOfField->strength);
    if (volume.bloom) {
        towards(effects.bloomIntensity, volume.bloom->intensity);
        towards(effects.bloomThreshold, volume.bloom->threshold);
    }
    if (volume.vignette)
        towards(effects.vignette, volume.vignette->intensity);
    if (const auto& grading = volume.colorGrading) {
        towards(effects.grading.gain, grading->filter.Rgb() * grading->exposure);
        towards(effects.grading.contrast, grading->contrast);
        towards(effects.grading.saturation, grading->saturation);
    }
}

} // namespace

Vec3 PostEffects::Grading::Apply(Vec3 color) const {
    constexpr Vec3 Luminance(0.2126f, 0.7152f, 0.0722f);
    // Contrast turns about middle grey: at 2, a channel of 0.6 becomes 0.7 and 0.5 stays.
    color = (color * gain - 0.5f) * contrast + 0.5f;
    return glm::clamp(glm::mix(Vec3(glm::dot(color, Luminance)), color, saturation), 0.0f, 1.0f);
}

PostEffects PostEffects::At(Vec3 cameraPosition) {
    PostEffects effects;
    for (const PostProcessVolume* volume : RenderScene::Get().volumes)
        if (volume->isGlobal || glm::distance(volume->GetTransform().Position(), cameraPosition) <= volume->radius)
            BlendIn(effects, *volume);
    return effects;
}

} // namespace gloomers
