#include "shooter/animation/Modifiers.h"

#include "engine/scene/Random.h"
#include "engine/scene/Time.h"

namespace gloomers::Ferrox::Animation {
namespace {

float EitherWay(float bound) {
    return Random::Range(-bound, bound);
}

} // namespace

void KickModifier::Trigger() {
    if (Time::Now() <= nextTrigger)
        return;
    nextTrigger = Time::Now() + 1 / triggerRate;
    currentPosition += Vec3{EitherWay(position.x), EitherWay(position.y), position.z} * positionWeight;
    currentRotation += Vec3{rotation.x, EitherWay(rotation.y), EitherWay(rotation.z)} * rotationWeight;
    onTrigger.Raise();
}

void KickModifier::OnFixedUpdate() {
    constexpr float returnRate = 35;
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
    channels.defaultPosition = position.Update(speed, amount);
    channels.defaultRotation = rotation.Update(speed, amount);
}

} // namespace gloomers::Ferrox::Animation
