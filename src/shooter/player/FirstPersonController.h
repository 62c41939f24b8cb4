#pragma once

#include "engine/physics/CharacterController.h"
#include "engine/scene/Component.h"
#include "shooter/audio/Audio.h"
#include "shooter/player/ICharacterController.h"

#include <vector>

namespace gloomers {
class CharacterStats;
class JetPackBtn;
class Joystick;
} // namespace gloomers

namespace gloomers::Ferrox {

class CharacterInput;
class CharacterManager;

/// The player's body: it walks where the joystick points, jumps or flies while the jump button is held, and turns with
/// the look pad. Its object needs a CharacterController, a CharacterManager and a CharacterInput.
class FirstPersonController : public Component, public ICharacterController {
public:
    Ref<CharacterStats> playerSts;
    Ref<Joystick> flStick;
    Ref<JetPackBtn> jetPackBtn;
    /// This frame's movement on the look pad, in pixels. The HUD writes it in every frame.
    Vec2 LookAxis{0};
    /// Shown and hidden by the HUD's speed reward.
    Ref<SceneObject> speedVFX;

    /// Seconds that the velocity takes to follow the stick.
    float acceleration = 0.1f;
    /// Reported to the camera rig and the weapons. The body itself walks at the speed in its stats.
    float walkSpeed = 5;
    float sprintSpeed = 10;
    float tacticalSprintSpeed = 11;
    float crouchHeight = 1.5f;
    bool slideDownSlopes = true;
    float slopeSlideSpeed = 1;

    /// The upward speed of a jump.
    float jumpHeight = 6;
    /// The factor on it for the jetpack's launch.
    float jumpForce = 2;
    /// The acceleration of a jetpack that does not thrust.
    float fallVelocity = -5.5f;
    float gravity = 1; ///< A factor on the world's.
    /// 3.5 times the speed beyond which a fall gains no more.
    float maxFallSpeed = 350;
    /// The share of gravity that presses the body to the ground.
    float stickToGroundForce = 0.5f;

    /// What is carried at head height and pitched; the first camera among the children unless it is set.
    Ref<Transform> _Camera;
    Vec3 offset{0, -0.2f, 0}; ///< From the top of the capsule to the eyes.
    float lookSpeed = 2;      ///< Degrees for each unit of LookAxis.
    float lookXLimit = 45;
    float rotationX = 0; ///< The pitch of the touch look; down is positive.
    bool lockCursor = true;
    // Of the free look.
    float sensitivity = 200;
    float maximumX = 90;
    float minimumX = -90;
    bool globalOrientation = false;

    Ref<AudioSource> footStepAudioSource;
    SharedAudioProfile jumpSFX;
    SharedAudioProfile landSFX;

    Vec3 velocity{0};
    /// The speed of the gait that the device input asks for.
    float speed = 0;

    /// The ground's tilt in degrees; 0 over nothing.
    float SlopeAngle() const;
    bool OnSlope() const { return SlopeAngle() > 0; }
    /// Whether it stands on ground too steep to climb.
    bool OnMaxedAngleSlope();
    /// Forward, along the ground.
    Vec3 SlopeDirection() const;
    float GetAverageSpeed() const { return (walkSpeed + sprintSpeed + tacticalSprintSpeed) / 3; }
    /// The free look: turns the view by the device's look input instead of the look pad.
    void UpdateCameraRotation();

    void SetSpeed(float walk, float sprint, float tacSprint) override;
    void ResetSpeed() override { SetSpeed(walkSpeed, sprintSpeed, tacticalSprintSpeed); }
    float Sensitivity() const override { return sensitivity; }
    float SprintSpeed() const override { return sprintSpeed; }
    float WalkSpeed() const override { return walkSpeed; }
    float TacticalSprintSpeed() const override { return tacticalSprintSpeed; }
    float TacticalSprintAmount() const override { return tacticalSprintAmount; }
    bool MaxedCameraRotation() const override;

    void OnCreate() override;
    void OnStart() override;
    void OnFixedUpdate() override { ProgressStepCycle(); }
    void OnUpdate() override;
    void OnControllerColliderHit(const ControllerColliderHit& hit) override;

private:
    bool IsHalted() const;
    void ShowAvatar() const;
    /// Starts and stops the footsteps.
    void ProgressStepCycle() const;
    void PlayLandSFX();
    void Steer(Vec2 stick);
    void ShapeCapsule() const;
    void Jump();
    void FlyJetpack();
    void Move();
    void PlaceWeaponHolder() const;
    void TouchLook();

    Ref<CharacterController> controller;
    Ref<CharacterManager> characterManager;
    Ref<CharacterInput> characterInput;
    Ref<Transform> Orientation;

    CollisionFlags collisionFlags = CollisionFlags::None; ///< Of the last move.
    Vec3 desiredVelocity{0};
    Vec3 desiredVelocityRef{0};
    Vec3 slideVelocity{0};
    Vec3 slopeDirection{0}; ///< The normal of the ground that OnMaxedAngleSlope found.
    Vec3 savePos{0};        ///< Where the weapon holder rests.
    float defaultHeight = 0;
    float defaultstepOffset = 0;
    float outputWalkSpeed = 0;
    float outputSprintSpeed = 0;
    float outputTacticalSprintSpeed = 0;
    float tacticalSprintAmount = 0;
    float xRotation = 0;
    float yRotation = 0;

    Audio jumpAudio;
    Audio landAudio;
};

} // namespace gloomers::Ferrox
