#pragma once

#include "engine/core/Event.h"
#include "shooter/animation/ProceduralAnimationModifier.h"

namespace gloomers::Ferrox::Animation {

/// Adds fixed amounts.
class OffsetModifier : public ProceduralAnimationModifier {
public:
    Vec3 m_positionOffset{0};
    Vec3 m_rotationOffset{0};
    Vec3 m_defaultPosition{0};
    Vec3 m_defaultRotation{0};
    Vec3 m_targetPosition{0};
    Vec3 m_targetRotation{0};

    void OnUpdate() override;
};

/// A jolt in a partly random direction, which dies away within a few physics steps.
class KickModifier : public ProceduralAnimationModifier {
public:
    float triggerRate = 1e8f; ///< The most kicks a second.
    float positionRoughness = 10;
    float rotationRoughness = 10;
    Vec3 position{0.5f, 0.5f, -4}; ///< x and y are the bounds of a random draw.
    Vec3 rotation{-5, 15, 15};     ///< y and z are.
    float positionWeight = 1;
    float rotationWeight = 1;
    Event<> onTrigger;

    void Trigger() override;
    void OnFixedUpdate() override;

private:
    Vec3 currentPosition{0};
    Vec3 currentRotation{0};
    float nextTrigger = 0;
};

/// A swing that fades out.
struct BouncyVector3 {
    Vec3 value{0};    ///< The amplitude.
    float speed = 10; ///< Radians a second.
    float fadeOutTime = 1;
    float weight = 1;

    void Restart();
    /// Moves on by a frame, `pace` times as fast, and returns the offset.
    Vec3 Update(float pace);

private:
    float time = 0;
    float progress = 0;
    float velocity = 0;
};

/// Bounces after each trigger.
class SpringModifier : public ProceduralAnimationModifier {
public:
    float speed = 1;
    BouncyVector3 position;
    BouncyVector3 rotation;
    Event<> onTrigger;

    void Trigger() override;
    void OnUpdate() override;
};

/// A sine on each axis. A faster axis also swings wider.
struct WaveProfile {
    Vec3 amount{0};
    Vec3 speed{1};

    /// Moves on by a frame and returns the offset.
    Vec3 Update(float pace, float strength);

private:
    Vec3 time{0};
};

/// Sways for as long as its clip rests.
class WaveModifier : public ProceduralAnimationModifier {
public:
    float speed = 5;
    float amount = 1;
    WaveProfile position;
    WaveProfile rotation;

    void OnUpdate() override;
};

} // namespace gloomers::Ferrox::Animation
