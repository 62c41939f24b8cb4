/*
 * Applies sampled animation values to one joint: its local transform, opacity, active flag or
 * sprite. The constructor looks the joint and its components up once and records the rest pose.
 * Writes combine the value with that record, not with the current state, so they do not add up
 * from frame to frame.
 */
#include "engine/animation/ChannelTarget.h"

#include "engine/animation/AnimationSet.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace gloomers {

// An empty joint name means the root itself. Whatever pose the joint has at this moment becomes
// the base of later writes.
ChannelTarget::ChannelTarget(Transform& root, const AnimationChannel& channel)
    : property(channel.property), joint(channel.joint.empty() ? Ref(root) : root.FindDeep(channel.joint)) {
    if (!joint)
        return;
    group = joint->GetComponent<CanvasGroup>();
    graphic = joint->GetComponent<Graphic>();
    spriteRenderer = joint->GetComponent<SpriteRenderer>();
    restPosition = joint->LocalPosition();
    restRotation = joint->LocalRotation();
    restScale = joint->LocalScale();
    restActive = joint->GetObject().IsActiveSelf();
    // What starts invisible is there to be faded in.
    if (const float* alpha = Alpha(); alpha && *alpha > 0)
        restAlpha = *alpha;
}

void ChannelTarget::Write(Vec3 value, std::span<const Sprite> frames) const {
    if (!joint)
        return;
    // Zero is neutral for position and rotation, one for scale and alpha: a rest scale of 2 and a
    // value of 1.5 give 3.
    switch (property) {
    case AnimatedProperty::Position:
        joint->SetLocalPosition(restPosition + value);
        break;
    case AnimatedProperty::Rotation:
        joint->SetLocalRotation(restRotation * Math::Euler(value));
        break;
    case AnimatedProperty::Scale:
        joint->SetLocalScale(restScale * value);
        break;
    case AnimatedProperty::Alpha:
        if (float* alpha = Alpha())
            *alpha = restAlpha * value.x;
        break;
    case AnimatedProperty::Active:
        // A negative value restores the recorded state, 0 hides and a positive value shows.
        joint->GetObject().SetActive(value.x < 0 ? restActive : value.x > 0);
        break;
    case AnimatedProperty::Frame:
        // Rounds to the nearest frame, so 1.6 shows frame 2. An index outside `frames` leaves the
        // sprite as it was.
        if (const int frame = Math::RoundToInt(value.x); frame >= 0 && frame < std::ssize(frames))
            ShowFrame(frames[frame]);
        break;
    }
}

// The first component found wins, in this order; null when the joint has none of them.
float* ChannelTarget::Alpha() const {
    if (group)
        return &group->alpha;
    if (graphic)
        return &graphic->color.a;
    return spriteRenderer ? &spriteRenderer->color.a : nullptr;
}

void ChannelTarget::ShowFrame(const Sprite& frame) const {
    if (spriteRenderer)
        spriteRenderer->sprite = frame;
    else if (const Ref<Image> image = graphic.As<Image>())
        image->sprite = frame;
}

} // namespace gloomers
