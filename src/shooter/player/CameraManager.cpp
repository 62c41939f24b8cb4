/*
 * Keeps recoil, lean and headbob as separate values and writes their combined pose to the local
 * transform once per update. ApplyRecoil adds to the recoil, which OnFixedUpdate fades at the
 * physics rate. The field of view works through a target: SetFieldOfView moves that target, and
 * OnUpdate eases the camera towards it plus a kick that depends on movement.
 */
#include "shooter/player/CameraManager.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "shooter/player/CameraShaker.h"
#include "shooter/player/CharacterManager.h"
#include "shooter/player/ICharacterController.h"
#include "shooter/util/MathUtilities.h"

namespace gloomers::Ferrox {
namespace {

constexpr float MaxMovement = 1.3f;
constexpr float KickFromMovement = 0.8f;
constexpr float HipRecoilShare = 0.7f;
constexpr float RecoilDecayRate = 35;
constexpr float HeadbobUnit = 0.005f;
constexpr float HeadbobRate = 5;
constexpr float HeadbobRollRate = 20;

} // namespace

void CameraManager::ApplyRecoil(float vertical, float horizontal, float shakeMultipler, bool isAiming) {
    if (!Use_CameraRecoil)
        return;
    const float factor = isAiming ? 1 : HipRecoilShare;
    // This part turns the character's look and is not taken back by the decay in OnFixedUpdate,
    // which works on CurrentRecoil alone. From the hip, a vertical value of 2 adds 1.4.
    if (characterManager)
        characterManager->AddLookValue(factor * vertical, factor * horizontal);
    using MathUtilities::RandomWithin;
    const Vec3 kick{RecoilAmount.x, RandomWithin(RecoilAmount.y), RandomWithin(RecoilAmount.z)};
    // Kicks add up, so a shot fired before the last has faded starts from what is left.
    CurrentRecoil += kick * factor * shakeMultipler;
}

void CameraManager::ShakeCameras(float multipler, float roughness, float fadeOutTime) const {
    if (Use_CameraShake && mainCameraShaker)
        mainCameraShaker->Shake(mainCameraShakeMagnitude * multipler, roughness, cameraShakeFadeInTime, fadeOutTime);
}

void CameraManager::SetFieldOfView(float main, float overlay, float timeMain, float timeOverlay) {
    // The times are fractions for this one call, not durations: from 80 towards 60, 0.25 gives 75.
    fieldOfView = Math::Lerp(fieldOfView, main, timeMain);
    overlayFieldOfView = Math::Lerp(overlayFieldOfView, overlay, timeOverlay);
}

float CameraManager::KickShare() const {
    // The kick starts with a step: a share of 0.8 gives 0, and 0.9 gives 0.9.
    return Use_FOVKick && movemnetPercentage > KickFromMovement ? movemnetPercentage : 0;
}

void CameraManager::OnStart() {
    if (!mainCamera)
        mainCamera = Camera::Main();
    characterManager = GetComponentInParent<CharacterManager>();
    if (mainCamera)
        fieldOfView = defaultFieldOfView = mainCamera->fieldOfView;
}

void CameraManager::OnFixedUpdate() {
    if (!Use_CameraRecoil)
        return;
    // With a step of 0.02 seconds the fraction is 0.7, so 30% of the recoil remains after each
    // step. The result then follows this faded value, which softens the jump of a shot.
    CurrentRecoil = Math::Lerp(CurrentRecoil, Vec3{0}, Time::FixedDelta * RecoilDecayRate);
    ResultRecoilRotation = Math::Slerp(ResultRecoilRotation, CurrentRecoil, RecoilDampTime * Time::FixedDelta);
}

void CameraManager::OnUpdate() {
    const bool hasBody = characterManager && characterManager->character;
    if (hasBody) {
        // Measured against the normal sprint, so faster movement can exceed 1, up to the limit.
        // Without a body, the last share is kept.
        const float share = glm::length(characterManager->velocity) / characterManager->character->SprintSpeed();
        movemnetPercentage = Math::Clamp(share, 0, MaxMovement);
    }
    if (mainCamera) {
        mainCamera->fieldOfView =
            Math::Lerp(mainCamera->fieldOfView, fieldOfView + FOVKickResult(), Time::Delta() * FOVKickSmoothness);
    }
    if (Use_Lean)
        ResultLeanRotation = {0, 0, currentLeanAngle};
    if (Use_Headbob && hasBody)
        UpdateHeadbob();

    // These replace the local pose outright, so a change made to it elsewhere lasts only until the
    // next update.
    GetTransform().SetLocalPosition(ResultPosition());
    GetTransform().SetLocalEulerAngles(ResultRotation());
}

void CameraManager::UpdateHeadbob() {
    const float dt = Time::Delta();
    const float speed = glm::length(characterManager->velocity);
    // The phase advances with distance, not time: at a speed of 5, a cycle takes about 1.26
    // seconds. It wraps at a full period of both sines below, so the bob does not jump.
    headbobTimer = Math::Repeat(headbobTimer + dt * speed, 2 * Math::Pi);

    if (characterManager->IsVelocityZero() || !characterManager->isGrounded) {
        HeadbobPosition = Math::Lerp(HeadbobPosition, Vec3{0}, dt * HeadbobRate);
        HeadbobRotation = Math::Lerp(HeadbobRotation, Vec3{0}, dt * HeadbobRate);
        return;
    }
    // The bob grows in proportion to speed, and reaches HeadbobUnit at the tactical sprint speed.
    const float strength = HeadbobUnit * speed / characterManager->character->TacticalSprintSpeed();
    // The second sine runs twice as fast, so the height passes through two cycles for each one
    // from side to side.
    const Vec3 figureOfEight{std::sin(headbobTimer), std::sin(2 * headbobTimer), 0};
    const Vec3 roll{0, 0, figureOfEight.x};
    HeadbobPosition = Math::Lerp(HeadbobPosition, figureOfEight * headbobAmount * strength, dt * HeadbobRate);
    HeadbobRotation = Math::Lerp(HeadbobRotation, roll * headbobRotationAmount * strength, dt * HeadbobRollRate);
}

} // namespace gloomers::Ferrox
