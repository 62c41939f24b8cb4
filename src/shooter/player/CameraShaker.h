#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace gloomers::Ferrox {

enum class CameraShakeState { FadingIn, FadingOut, Sustained, Inactive };

/// One running shake: smooth noise under an envelope.
class CameraShakeProfile {
public:
    /// Lasts until somebody ends it, at no strength until `BeginFade`.
    CameraShakeProfile(float magnitude, float roughness);
    /// With a fade-in and no fade-out it lasts; with neither it is over at once.
    CameraShakeProfile(float magnitude, float roughness, float fadeInTime, float fadeOutTime);

    float Magnitude = 1;
    float Roughness = 1; ///< How fast the noise runs.
    /// How far the noise moves, and how many degrees it turns, along each axis.
    Vec3 Position{0.01f};
    Vec3 Rotation{10};
    bool EndOnInactive = true;

    /// Advances by one frame, and returns the noise.
    Vec3 Result();
    void BeginFade(float fadeInTime);
    CameraShakeState State() const;

private:
    float fadeInDuration = 0;
    float fadeOutDuration = 0;
    bool sustain = true;
    float fadeTime = 0; ///< The envelope, about 0 to 1.
    float tick = 0;     ///< The place in the noise.
};

/// Adds any number of shakes to its object's local pose.
class CameraShaker : public Component {
public:
    using Profile = std::shared_ptr<CameraShakeProfile>;

    /// The influences that its own shakes get.
    Vec3 position{0};
    Vec3 rotation{5, 5, 6};

    Profile Shake(float magnitude, float roughness, float fadeInTime, float fadeOutTime);
    /// A shake that lasts.
    Profile Shake(float magnitude, float roughness, float fadeInTime);
    Profile Shake(Profile profile);

    void WakeUp() { updateTransform = true; }
    /// The shakes go on, but the object is left alone.
    void Sleep() { updateTransform = false; }

    Vec3 ResultPosition() const { return defaultPosition + currentShakePosition; }
    Vec3 ResultRotation() const { return defaultRotation + currentShakeRotation; }
    std::size_t ShakeCount() const { return profiles.size(); }

    void OnStart() override;
    void OnUpdate() override;

private:
    Profile AddOwn(CameraShakeProfile profile);

    std::vector<Profile> profiles;
    Vec3 defaultPosition{0};
    Vec3 defaultRotation{0};
    Vec3 currentShakePosition{0};
    Vec3 currentShakeRotation{0};
    bool updateTransform = false;
};

} // namespace gloomers::Ferrox
