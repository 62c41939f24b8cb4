#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gloomers {
class Camera;
} // namespace gloomers

namespace gloomers::Ferrox {

class CameraShaker;
class CharacterManager;

/// The camera rig. It writes its own object's local pose from head bob, recoil and lean, and drives the main camera's
/// field of view. Rates are for each second, and angles in degrees.
class CameraManager : public Component {
public:
    bool Use_FOVKick = true;
    bool Use_Lean = true;
    bool Use_CameraShake = true;
    bool Use_CameraRecoil = true;
    bool Use_Headbob = true;

    /// The scene's main camera unless it is set.
    Ref<Camera> mainCamera;
    /// Added to the field of view at sprint speed.
    float FOVKick = 5;
    float overlayFOVKick = 5;
    float FOVKickSmoothness = 10;

    Ref<CameraShaker> mainCameraShaker;
    float mainCameraShakeMagnitude = 1.6f;
    float cameraShakeRoughness = 7;
    float cameraShakeFadeInTime = 0.2f;
    float cameraShakeFadeOutTime = 2;

    float RecoilDampTime = 10;
    /// One shot's kick: x as it is, y and z at random either way.
    Vec3 RecoilAmount{-3, 4, 4};
    /// In two-hundredths of a metre and of a degree.
    float headbobAmount = 20;
    float headbobRotationAmount = 30;
    float currentLeanAngle = 0;

    Ref<CharacterManager> characterManager;
    float fieldOfView = 0;
    /// For a weapon camera, should a scene have one.
    float overlayFieldOfView = 0;
    Vec3 CurrentRecoil{0};
    Vec3 ResultLeanPosition{0};
    Vec3 ResultLeanRotation{0};
    Vec3 ResultRecoilRotation{0};
    Vec3 HeadbobPosition{0};
    Vec3 HeadbobRotation{0};

    Vec3 ResultPosition() const { return ResultLeanPosition + HeadbobPosition; }
    Vec3 ResultRotation() const { return ResultLeanRotation + ResultRecoilRotation + HeadbobRotation; }

    void ApplyRecoil(float vertical, float horizontal, float shakeMultipler, bool isAiming);

    void ShakeCameras(float multipler) const { ShakeCameras(multipler, cameraShakeFadeOutTime); }
    void ShakeCameras(float multipler, float fadeOutTime) const {
        ShakeCameras(multipler, cameraShakeRoughness, fadeOutTime);
    }
    void ShakeCameras(float multipler, float roughness, float fadeOutTime) const;

    /// The times are the shares of the way to go now.
    void SetFieldOfView(float main, float overlay, float time = 1) { SetFieldOfView(main, overlay, time, time); }
    void SetFieldOfView(float main, float overlay, float timeMain, float timeOverlay);
    void ResetFieldOfView(float time) { SetFieldOfView(defaultFieldOfView, 0, time); }
    /// How many times narrower than at rest the view is.
    float Zoom() const { return fieldOfView > 0 ? defaultFieldOfView / fieldOfView : 1; }
    float FOVKickResult() const { return KickShare() * movemnetPercentage * FOVKick; }
    float OverlayFOVKickResult() const { return KickShare() * overlayFOVKick; }

    void OnStart() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;

private:
    /// The movement percentage while it is high enough to kick, else 0.
    float KickShare() const;
    void UpdateHeadbob();

    float defaultFieldOfView = 0;
    float movemnetPercentage = 0; ///< The body's speed over its sprint speed.
    float headbobTimer = 0;       ///< Metres travelled.
};

} // namespace gloomers::Ferrox
