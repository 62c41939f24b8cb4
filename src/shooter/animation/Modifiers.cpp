/*
 * Computes the procedural motion that modifiers add to a clip. Each modifier writes its result to
 * channels, from which the clip's pose is built; kicks and springs start on Trigger, while waves
 * and fixed offsets need none.
 */
#include "shooter/animation/Modifiers.h"

#include "engine/scene/Time.h"
#include "shooter/util/MathUtilities.h"

namespace gloomers::Ferrox::Animation {

void OffsetModifier::OnUpdate() {
    channels = {m_positionOffset,  m_rotationOffset, m_defaultPosition,
                m_defaultRotation, m_targetPosition, m_targetRotation};
}

void KickModifier::Trigger() {
    using MathUtilities::RandomWithin;
    if (Time::Now() <= nextTrigger)
        return;
    // With a triggerRate of 4, further triggers are ignored for 0.25 seconds.
    nextTrigger = Time::Now() + 1 / triggerRate;
    currentPosition += Vec3{RandomWithin(position.x), RandomWithin(position.y), position.z} * positionWeight;
    currentRotation += Vec3{rotation.x, RandomWithin(rotation.y), RandomWithin(rotation.z)} * rotationWeight;
    onTrigger.Raise();
}

void KickModifier::OnFixedUpdate() {
    constexpr float returnRate = 35;
    // Two stages: the kick itself decays quickly, and the channel follows it more slowly, which
    // rounds off the jolt. With a fixed step of 0.02 s the factor is 0.7, so 30% of the kick is
    // left after each step.
    currentPosition = Math::Lerp(currentPosition, Vec3(0), Time::FixedDelta * returnRate);
    currentRotation = Math::Lerp(currentRotation, Vec3(0), Time::FixedDelta * returnRate);
    channels.positionOffset =
        Math::Slerp(channels.positionOffset, currentPosition, positionRoughness * Time::FixedDelta);
    channels.rotationOffset =
        Math::Slerp(channels.rotationOffset, currentRotation, rotationRoughness * Time::FixedDelta);
}

void BouncyVector3::Restart() {
    time = 0;
    progress = weight;
}

Vec3 BouncyVector3::Update(float pace) {
    time += Time::Delta() * speed * pace;
    const float before = progress;
    progress = Math::SmoothDamp(before, 0, velocity, fadeOutTime / pace, Time::Delta());
    // Two successive fade values are multiplied, so the swing fades about as their square: near a
    // progress of 0.5 about a quarter is left.
    return value * std::sin(time) * before * progress;
}

void SpringModifier::Trigger() {
    position.Restart();
    rotation.Restart();
    onTrigger.Raise();
}

void SpringModifier::OnUpdate() {
    channels.positionOffset = position.Update(speed);
    channels.rotationOffset = rotation.Update(speed);
}

Vec3 WaveProfile::Update(float pace, float strength) {
    time += Time::Delta() * speed * pace;
    return amount * speed * glm::sin(time) * strength;
}

void WaveModifier::OnUpdate() {
    // Written to the default pose, which the clip blends out as its progress nears 1, so the sway
    // fades while the clip plays.
    channels.defaultPosition = position.Update(speed, amount);
    channels.defaultRotation = rotation.Update(speed, amount);
}

} // namespace gloomers::Ferrox::Animation
