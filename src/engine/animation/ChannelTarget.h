#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <span>

namespace gloomers {

class CanvasGroup;
class Graphic;
class Sprite;
class SpriteRenderer;
class Transform;
struct AnimationChannel;
enum class AnimatedProperty;

/// Writes one channel to the joint that it names, relative to how the joint was when it was found. A joint that is
/// not there is skipped, so that models with fewer joints can share clips.
class ChannelTarget {
public:
    ChannelTarget(Transform& root, const AnimationChannel& channel);

    void Write(Vec3 value, std::span<const Sprite> frames) const;

private:
    float* Alpha() const;
    void ShowFrame(const Sprite& frame) const;

    AnimatedProperty property;
    Ref<Transform> joint;
    Ref<CanvasGroup> group;
    Ref<Graphic> graphic;
    Ref<SpriteRenderer> spriteRenderer;
    Vec3 restPosition{0};
    Quat restRotation{1, 0, 0, 0};
    Vec3 restScale{1};
    float restAlpha = 1;
    bool restActive = true;
};

} // namespace gloomers
