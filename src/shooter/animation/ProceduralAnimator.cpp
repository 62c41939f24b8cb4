/*
 * Offsets an object from its rest pose by the weighted sum of its clips. OnCreate records the rest
 * pose, and each update writes rest plus offset afresh, so offsets do not pile up from frame to
 * frame. The sum reads a cached clip list, which GetClip also refreshes.
 */
#include "shooter/animation/ProceduralAnimator.h"

#include "engine/scene/SceneObject.h"
#include "shooter/animation/ProceduralAnimation.h"

namespace gloomers::Ferrox::Animation {

std::vector<Ref<ProceduralAnimation>> ProceduralAnimator::RefreshClips() {
    clips = (layersHolder ? *layersHolder : GetTransform()).GetComponentsInChildren<ProceduralAnimation>();
    return clips;
}

Ref<ProceduralAnimation> ProceduralAnimator::GetClip(std::string_view name) {
    for (const auto& clip : RefreshClips())
        if (clip->Name == name)
            return clip;
    return {};
}

Vec3 ProceduralAnimator::targetPosition() const {
    return Sum(&ProceduralAnimation::targetPosition, positionWeight);
}

Vec3 ProceduralAnimator::targetRotation() const {
    return Sum(&ProceduralAnimation::targetRotation, rotationWeight);
}

void ProceduralAnimator::OnCreate() {
    defaultPosition = GetTransform().LocalPosition();
    defaultRotation = GetTransform().LocalEulerAngles();
}

void ProceduralAnimator::OnUpdate() {
    GetTransform().SetLocalPosition(defaultPosition + targetPosition());
    GetTransform().SetLocalEulerAngles(defaultRotation + targetRotation());
}

Vec3 ProceduralAnimator::Sum(Vec3 (ProceduralAnimation::*offset)() const, float share) const {
    Vec3 sum{0};
    for (const auto& clip : clips)
        if (clip)
            sum += (*clip.*offset)();
    // The product is clamped, not each factor: a weight of 2 with a share of 0.25 gives 0.5, while
    // 2 with 1 gives 1.
    return sum * Math::Clamp01(weight * share);
}

} // namespace gloomers::Ferrox::Animation
