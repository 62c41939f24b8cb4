#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace gloomers::Ferrox {

class CameraShaker;
class CharacterManager;
class Firearm;
class ICharacterController;
class ItemInput;

/// The procedural motion of a held weapon. Each layer writes the local pose of a transform of its own, and they add up
/// through their nesting. A layer without a transform is skipped. Rates are for each second, and angles in degrees.
class FPSMotion : public Component {
public:
    bool Use_AimDownSight = false;
    Ref<Transform> aimTranform;
    float aimSpeed = 5;
    float aimFieldOfView = 50;
    float aimWeaponFieldOfview = 40;
    Vec3 aimOffcet{-0.0813f, 0.001f, 0.02f};
    Vec3 aimRotation{0};
    bool aimedReload = true; ///< It may stay aimed while it is reloaded.

    /// The speeds that the body is told.
    bool Use_Movement = false;
    float Movement_WalkSpeed = 5;
    float Movement_RunSpeed = 10;
    float Movement_TacticalSprintSpeed = 12;
    float Movement_AimWalkSpeed = 3;
    float Movement_FireWalkSpeed = 4;

    bool Use_Jumping = false;
    Ref<Transform> JumpBobTranform; ///< Rests at its parent's origin.
    Vec3 jumpPosition{0, -0.06f, 0};
    Vec3 jumpRotation{3, 0, 0.5f};
    Vec3 landingPosition{0, -0.1f, 0};
    Vec3 landingRotation{10, 0, 0};

    bool Use_Sprinting = false;
    Ref<Transform> sprintTransform;
    float sprintSpeed = 4;
    Vec3 sprintPos{-0.07f, -0.03f, -0.04f};
    Vec3 sprintRot{12.2f, -21.06f, 30.1f};
    Vec3 tacticalSprintPos{0.04f, 0.11f, -0.18f};
    Vec3 tacticalSprintRot{-44.92f, 2.4f, 0};

    bool Use_Sway = false;
    Ref<Transform> swayTransform; ///< Rests unturned.
    /// Centimetres, and degrees, for each unit of look input.
    float swayPositionAmount = -0.4f;
    float swayPositonAimAmount = -0.26f;
    float swayRotationAmount = -0.2f;
    float swayRotationAimAmount = -0.1f;
    float swayPositionSmoothness = 10;
    float swayRotationSmoothness = 15;

    /// The unsteadiness of the hands: a new shake in each physics step.
    bool Use_Holding = false;
    Ref<CameraShaker> holder;
    float idleMagnitude = 0.2f;
    float movingMagnitude = 2;
    float inAirMagnitude = 4;
    float inAirAimMagnitude = 0.5f;
    float aimingMagnitude = 0.2f;
    float holdingRoughness = 0.3f;
    float holdingFadeTime = 0.4f;

    /// Something close ahead holds back aiming and the sprint poses.
    bool Use_ObstacleAvoidnace = false;
    Ref<Transform> obstacleAvoidnaceTransform;
    float obstacleAvoidnaceRange = 1;
    LayerMask obstacleAvoidnaceLayermask = 0;

    /// An idle weapon sinks.
    bool Use_LowerdPos = false;
    Ref<Transform> lowerdPosTransform;
    float lowerdSpeed = 1;
    float lowerdDelay = 10;
    Vec3 lowerdPos{0, -0.03f, 0};
    Vec3 lowerdRot{0, 0, 7.01f};

    // The firearm writes these.
    Ref<Firearm> firearm;
    bool IsFiring = false;
    bool IsReloading = false;
    bool IsRecharging = false;
    bool afterShotRelief = false;

    float ADSAmount = 0; ///< How far it is aimed, 0 to 1.
    bool IsLowerd = false;
    float lowerdTimer = 0;
    float currentHoldingMagnitude = 0;

    /// Clears `afterShotRelief` after `delay` seconds.
    Routine ResetSprint(float delay);
    /// One frame of the wait for the lowered pose, which starts afresh from `delay` while the weapon is `busy`.
    void CountDownToLowering(bool busy, float delay);
    void Jump();
    void Land();
    /// Snaps the layers back to their rest.
    void ResetMotion() const;
    bool IsAvoidingObstacle() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    struct Pose {
        Vec3 position{0};
        Quat rotation;

        static Pose Of(const Ref<Transform>& layer);
        /// Moves `layer` these shares of the way here.
        void Draw(const Ref<Transform>& layer, float positionShare, float rotationShare) const;
        void Draw(const Ref<Transform>& layer, float share) const { Draw(layer, share, share); }
    };

    bool WantsAim() const;
    bool WantsSprint() const;
    Ref<ICharacterController> Character() const;
    void Kick(Vec3 position, Vec3 rotation, bool halved);
    void UpdateAim();
    void UpdateSprint() const;
    void UpdateSway() const;
    void UpdateSpeeds() const;
    void UpdateLowered() const;
    void UpdateKick();
    void ChooseHoldingMagnitude();

    Ref<CharacterManager> characterManager;
    Ref<ItemInput> firearmInputManager;
    Pose aimRest;
    Pose sprintRest;
    Pose swayRest;
    Pose loweredRest;
    Vec3 kickPosition{0};
    Vec3 kickRotation{0};
    Vec3 shownKickRotation{0};
};

} // namespace gloomers::Ferrox
