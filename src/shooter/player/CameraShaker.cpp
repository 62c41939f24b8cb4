/*
 * Runs each shake as Perlin noise scaled by an envelope that rises, holds and falls, and adds
 * their sum to the object's rest pose. The Shake overloads all end in one list of shared profiles,
 * so a caller can keep the returned pointer and fade the shake again later. Each update drops
 * finished shakes first, then advances the others and writes the pose. OnStart has to come before
 * that, since it records the rest pose.
 */
#include "shooter/player/CameraShaker.h"

#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace gloomers::Ferrox {
namespace {

constexpr int NoiseStartRange = 100;

} // namespace

// The random start keeps shakes that begin together from moving in step.
CameraShakeProfile::CameraShakeProfile(float magnitude, float roughness)
    : Magnitude(magnitude), Roughness(roughness),
      tick(static_cast<float>(Random::Range(-NoiseStartRange, NoiseStartRange))) {}

CameraShakeProfile::CameraShakeProfile(float magnitude, float roughness, float fadeInTime, float fadeOutTime)
    : CameraShakeProfile(magnitude, roughness) {
    fadeInDuration = fadeInTime;
    fadeOutDuration = fadeOutTime;
    sustain = fadeInTime > 0;
    // Without a fade-in the shake starts at full strength and falls from its first frame.
    fadeTime = sustain ? 0 : 1;
}

Vec3 CameraShakeProfile::Result() {
    const Vec3 noise =
        Vec3{Math::PerlinNoise(tick, 0), Math::PerlinNoise(0, tick), Math::PerlinNoise(tick, tick)} - 0.5f;
    const float dt = Time::Delta();
    if (fadeInDuration > 0 && sustain) {
        if (fadeTime < 1)
            fadeTime += dt / fadeInDuration;
        else if (fadeOutDuration > 0)
            sustain = false;
    }
    // With a fade-out of 2 s and a dt of 0.02, each call takes 0.01 off the envelope; with none it
    // drops to 0 at once.
    if (!sustain)
        fadeTime = fadeOutDuration > 0 ? fadeTime - dt / fadeOutDuration : 0;
    tick += dt * Roughness * (sustain ? 1 : fadeTime);
    return noise * Magnitude * fadeTime;
}

void CameraShakeProfile::BeginFade(float fadeInTime) {
    if (fadeInTime == 0)
        fadeTime = 1;
    fadeInDuration = fadeInTime;
    // Result leaves the sustained state only for a fade-out above 0, so this makes the shake hold
    // until somebody changes it.
    fadeOutDuration = 0;
    sustain = true;
}

CameraShakeState CameraShakeProfile::State() const {
    if (sustain)
        return fadeTime < 1 && fadeInDuration > 0 ? CameraShakeState::FadingIn : CameraShakeState::Sustained;
    return fadeTime > 0 ? CameraShakeState::FadingOut : CameraShakeState::Inactive;
}

CameraShaker::Profile CameraShaker::Shake(float magnitude, float roughness, float fadeInTime, float fadeOutTime) {
    return AddOwn({magnitude, roughness, fadeInTime, fadeOutTime});
}

CameraShaker::Profile CameraShaker::Shake(float magnitude, float roughness, float fadeInTime) {
    Profile profile = AddOwn({magnitude, roughness});
    profile->BeginFade(fadeInTime);
    return profile;
}

CameraShaker::Profile CameraShaker::Shake(Profile profile) {
    return profiles.emplace_back(std::move(profile));
}

CameraShaker::Profile CameraShaker::AddOwn(CameraShakeProfile profile) {
    // Only shakes built here take the shaker's influences; a profile handed in by a caller keeps
    // its own.
    profile.Position = position;
    profile.Rotation = rotation;
    return Shake(std::make_shared<CameraShakeProfile>(profile));
}

void CameraShaker::OnStart() {
    updateTransform = true;
    defaultPosition = GetTransform().LocalPosition();
    defaultRotation = GetTransform().LocalEulerAngles();
}

void CameraShaker::OnUpdate() {
    const auto isOver = [](const Profile& profile) { return profile->State() == CameraShakeState::Inactive; };
    // A finished profile with EndOnInactive off stays listed, so BeginFade can revive it.
    std::erase_if(profiles, [&](const Profile& profile) { return isOver(profile) && profile->EndOnInactive; });

    currentShakePosition = currentShakeRotation = Vec3{0};
    for (const Profile& profile : profiles) {
        if (isOver(profile))
            continue;
        // Two evaluations, so fades and noise run at twice their nominal speed. Every shake is tuned to that.
        currentShakePosition += profile->Result() * profile->Position;
        currentShakeRotation += profile->Result() * profile->Rotation;
    }

    if (updateTransform) {
        GetTransform().SetLocalPosition(ResultPosition());
        GetTransform().SetLocalEulerAngles(ResultRotation());
    }
}

} // namespace gloomers::Ferrox
