/*
 * Moves a held weapon by easing nested transforms towards poses chosen from the player's input and
 * the firearm's flags. `OnCreate` records the rest poses, `OnEnable` snaps back to them, and
 * `OnStart` ties jumps and landings to `Kick`. A frame first counts down to the lowered pose and
 * then updates the layers that are switched on. A physics step chooses the shake of the hands and
 * decays the kicks, which the frame updates then follow.
 */
#include "shooter/weapons/FPSMotion.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "shooter/damage/Surfaces.h"
#include "shooter/hud/PauseMenu.h"
#include "shooter/input/CharacterInput.h"
#include "shooter/input/ItemInput.h"
#include "shooter/player/CameraManager.h"
#include "shooter/player/CameraShaker.h"
#include "shooter/player/CharacterManager.h"
#include "shooter/player/ICharacterController.h"
#include "shooter/util/GameLink.h"
#include "shooter/weapons/Firearm.h"
#include "shooter/weapons/FirearmAttachmentsManager.h"

namespace gloomers::Ferrox {
namespace {

constexpr float KickPositionRate = 6;
constexpr float KickRotationRate = 12;
// Applied in physics steps, while the two rates above are applied in frames.
constexpr float KickDecayRate = 10;
// Factors on a layer's own rate.
constexpr float TacticalSprintHaste = 2;
constexpr float SprintReturnHaste = 3;
constexpr float RaiseHaste = 8;
constexpr float Centimetre = 0.01f;

} // namespace

// A missing layer gives a default pose, which does no harm because `Draw` skips the same layer.
FPSMotion::Pose FPSMotion::Pose::Of(const Ref<Transform>& layer) {
    return layer ? Pose{layer->LocalPosition(), layer->LocalRotation()} : Pose{};
}

// Starts from where the layer is now, so repeated calls close in ever more slowly, and a share of
// 1 lands on the pose at once. At a rate of 5, a frame of 0.02 seconds covers a tenth of the gap.
void FPSMotion::Pose::Draw(const Ref<Transform>& layer, float positionShare, float rotationShare) const {
    if (!layer)
        return;
    layer->SetLocalPosition(Math::Lerp(layer->LocalPosition(), position, positionShare));
    layer->SetLocalRotation(Math::Slerp(layer->LocalRotation(), rotation, rotationShare));
}

void FPSMotion::OnCreate() {
    characterManager = GetComponentInParent<CharacterManager>();
    firearmInputManager = GetComponent<ItemInput>();
    // These must be recorded before `ResetMotion` first runs, or it would snap the layers to their
    // parents' origins.
    aimRest = Pose::Of(aimTranform);
    sprintRest = Pose::Of(sprintTransform);
    swayRest = Pose::Of(swayTransform);
    loweredRest = Pose::Of(lowerdPosTransform);
}

void FPSMotion::OnEnable() {
    // A relief left over from earlier would hold back the sprint pose and keep the body at its
    // firing speed.
    IsLowerd = afterShotRelief = false;
    lowerdTimer = lowerdDelay;
    ResetMotion();
}

void FPSMotion::OnStart() {
    if (!characterManager)
        return;
    // Nothing here removes these on disable, so `Kick` has to check for that itself.
    characterManager->onJump.Add(this, &FPSMotion::Jump);
    characterManager->onLand.Add(this, &FPSMotion::Land);
}

void FPSMotion::OnDisable() {
    // The speeds from `UpdateSpeeds` belong to this weapon and must not outlast its use.
    if (const auto character = Character())
        character->ResetSpeed();
}

void FPSMotion::ResetMotion() const {
    aimRest.Draw(aimTranform, 1);
    sprintRest.Draw(sprintTransform, 1);
    swayRest.Draw(swayTransform, 1);
    loweredRest.Draw(lowerdPosTransform, 1);
}

void FPSMotion::OnUpdate() {
    // Comes before `UpdateLowered`, so that an action starts to raise the weapon in the same
    // frame.
    CountDownToLowering(IsFiring || WantsSprint() || IsReloading || WantsAim(), lowerdDelay);
    // While weapons are halted, `ADSAmount` and the aim layer stay where they are, half raised if
    // need be.
    if (Use_AimDownSight && !GameLink::AreWeaponsHalted())
        UpdateAim();
    if (Use_Sprinting)
        UpdateSprint();
    if (Use_Sway)
        UpdateSway();
    if (Use_Movement && Character())
        UpdateSpeeds();
    if (Use_LowerdPos)
        UpdateLowered();
    if (Use_Jumping && JumpBobTranform)
        UpdateKick();
}

void FPSMotion::OnFixedUpdate() {
    // Chosen ahead of the shake, so that this step already uses it. Without a character the last
    // magnitude stays.
    if (Character())
        ChooseHoldingMagnitude();
    if (Use_Holding && holder)
        holder->Shake(currentHoldingMagnitude, holdingRoughness, holdingFadeTime, holdingFadeTime);
    kickPosition = Math::Lerp(kickPosition, Vec3{0}, Time::FixedDelta * KickDecayRate);
    kickRotation = Math::Lerp(kickRotation, Vec3{0}, Time::FixedDelta * KickDecayRate);
}

void FPSMotion::UpdateAim() {
    const float rate = aimSpeed * (firearm ? firearm->AttachmentFactor(&FirearmAttachmentsManager::aimSpeed) : 1);
    const float share = rate * Time::Delta();
    const Ref<CameraManager> rig = characterManager ? characterManager->cameraManager : nullptr;

    // It comes up twice as fast as it goes down.
    if (WantsAim() && (aimedReload || !IsReloading) && !IsAvoidingObstacle()) {
        // With `aimSpeed` 5, no attachment and a frame of 0.01 seconds, `share` is 0.05: the
        // amount covers a fifth of its gap and the pose a tenth.
        ADSAmount = Math::Lerp(ADSAmount, 1, share * 4);
        Pose{aimOffcet, Math::Euler(aimRotation)}.Draw(aimTranform, share * 2);
        if (rig)
            rig->SetFieldOfView(aimFieldOfView, aimWeaponFieldOfview, share * 4);
    } else {
        ADSAmount = Math::Lerp(ADSAmount, 0, share * 2);
        // Only the position returns at the single share; the rotation goes down as fast as it came
        // up.
        aimRest.Draw(aimTranform, share, share * 2);
        if (rig)
            rig->ResetFieldOfView(share * 2);
    }
}

void FPSMotion::UpdateSprint() const {
    const float share = Time::Delta() * sprintSpeed;
    const bool tactical =
        characterManager && characterManager->characterInput && characterManager->characterInput->tacticalSprintInput;
    const bool busy = WantsAim() || IsFiring || IsReloading || IsRecharging || afterShotRelief;

    // Rest outranks both sprint poses, and the tactical pose outranks the ordinary one. The
    // tactical input is enough by itself, without the sprint input.
    if (busy || !(tactical || WantsSprint()) || IsAvoidingObstacle())
        sprintRest.Draw(sprintTransform, share * SprintReturnHaste);
    else if (tactical)
        Pose{tacticalSprintPos, Math::Euler(tacticalSprintRot)}.Draw(sprintTransform, share * TacticalSprintHaste);
    else
        Pose{sprintPos, Math::Euler(sprintRot)}.Draw(sprintTransform, share);
}

void FPSMotion::UpdateSway() const {
    const bool looks = characterManager && characterManager->characterInput && !PauseMenu::IsPaused();
    Vec2 look = looks ? characterManager->characterInput->lookInput : Vec2{0};
    // Vertical look is dropped while the body reports its camera rotation as maxed, which leaves
    // the sideways sway.
    if (Character() && Character()->MaxedCameraRotation())
        look.y = 0;

    // Without an item input the smaller, aimed amounts apply.
    const bool steadied = !firearmInputManager || WantsAim();
    const Vec2 shift = look * (steadied ? swayPositonAimAmount : swayPositionAmount) * Centimetre;
    const Vec2 turn = look * (steadied ? swayRotationAimAmount : swayRotationAmount);
    // At the default amounts, an unaimed sideways look of 10 shifts the weapon by -0.04, turns it
    // by -2 degrees and rolls it by 2. Vertical look tilts it by half its turn.
    const Quat rotation = Math::AngleAxis(turn.y / 2, Axis::Right) * Math::AngleAxis(turn.x, Axis::Up) *
                          Math::AngleAxis(-turn.x, Axis::Forward);
    // The shift is added to the rest position, but the rotation replaces the resting one, which is
    // why this layer has to rest unturned.
    Pose{swayRest.position + Vec3{shift, 0}, rotation}.Draw(swayTransform, Time::Delta() * swayPositionSmoothness,
                                                            Time::Delta() * swayRotationSmoothness);
}

void FPSMotion::UpdateSpeeds() const {
    // Firing outranks aiming. Both pass one speed three times, so that sprinting gains nothing
    // meanwhile.
    if (IsFiring || afterShotRelief)
        Character()->SetSpeed(Movement_FireWalkSpeed, Movement_FireWalkSpeed, Movement_FireWalkSpeed);
    else if (WantsAim())
        Character()->SetSpeed(Movement_AimWalkSpeed, Movement_AimWalkSpeed, Movement_AimWalkSpeed);
    else
        Character()->SetSpeed(Movement_WalkSpeed, Movement_RunSpeed, Movement_TacticalSprintSpeed);
}

void FPSMotion::CountDownToLowering(bool busy, float delay) {
    if (!Use_LowerdPos)
        return;
    if (busy)
        lowerdTimer = delay;
    else if (lowerdTimer > 0)
        lowerdTimer -= Time::Delta();
    // The last subtraction may overshoot zero; after that the timer stands still until something
    // is busy again.
    IsLowerd = lowerdTimer <= 0;
}

void FPSMotion::UpdateLowered() const {
    const float share = Time::Delta() * lowerdSpeed;
    // Sprint and aim are tested again because a delay of 0 counts as run out even while the weapon
    // is busy.
    if (IsLowerd && !WantsSprint() && !WantsAim())
        Pose{lowerdPos, Math::Euler(lowerdRot)}.Draw(lowerdPosTransform, share);
    else
        loweredRest.Draw(lowerdPosTransform, share * RaiseHaste);
}

void FPSMotion::Jump() {
    Kick(jumpPosition, jumpRotation, WantsAim());
}

void FPSMotion::Land() {
    Kick(landingPosition, landingRotation, !firearmInputManager || WantsAim());
}

void FPSMotion::Kick(Vec3 position, Vec3 rotation, bool halved) {
    // A weapon that is put away does not decay its kicks, and would come out with the sum of them all.
    if (!IsActiveAndEnabled())
        return;
    const float factor = halved ? 0.5f : 1;
    // Kicks add up, so a landing soon after a jump builds on what has not yet decayed.
    kickPosition += position * factor;
    kickRotation += rotation * factor;
}

void FPSMotion::UpdateKick() {
    const float dt = Time::Delta();
    JumpBobTranform->SetLocalPosition(
        Math::Slerp(JumpBobTranform->LocalPosition(), kickPosition, dt * KickPositionRate));
    // Eased in a field of its own, since angles read back from a rotation need not be those that
    // were written. The kick it chases is itself decaying, so the weapon swings out and back.
    shownKickRotation = Math::Slerp(shownKickRotation, kickRotation, dt * KickRotationRate);
    JumpBobTranform->SetLocalEulerAngles(shownKickRotation);
}

// Needs a character, which `OnFixedUpdate` checks. With `movingMagnitude` 2 and a walk speed of 5,
// moving at 10 on the ground gives 4. Unaimed and motionless in the air matches no branch and
// keeps the last value.
void FPSMotion::ChooseHoldingMagnitude() {
    const bool grounded = characterManager->isGrounded;
    const bool moving = !characterManager->IsVelocityZero();
    if (WantsAim())
        currentHoldingMagnitude = grounded ? aimingMagnitude : inAirAimMagnitude;
    else if (moving && grounded)
        currentHoldingMagnitude = movingMagnitude * glm::length(characterManager->velocity) / Character()->WalkSpeed();
    else if (moving)
        currentHoldingMagnitude = inAirMagnitude;
    else if (grounded)
        currentHoldingMagnitude = idleMagnitude;
}

Routine FPSMotion::ResetSprint(float delay) {
    co_await Seconds{delay};
    afterShotRelief = false;
}

bool FPSMotion::IsAvoidingObstacle() const {
    if (!Use_ObstacleAvoidnace || !obstacleAvoidnaceTransform || !characterManager || !characterManager->cameraManager)
        return false;
    const Ref<Camera> camera = characterManager->cameraManager->mainCamera;
    if (!camera)
        return false;
    // Cast from the weapon but along the camera's view, so the turning of the weapon's own layers
    // does not change the direction.
    const auto hit = Physics::Raycast(obstacleAvoidnaceTransform->Position(), camera->GetTransform().Forward(),
                                      obstacleAvoidnaceRange, obstacleAvoidnaceLayermask);
    // A collider's object opts out by carrying `IgnoreObstacleAvoidnace`.
    return hit && !hit->collider->GetComponent<IgnoreObstacleAvoidnace>();
}

bool FPSMotion::WantsAim() const {
    return firearmInputManager && firearmInputManager->aimInput;
}

bool FPSMotion::WantsSprint() const {
    return characterManager && characterManager->characterInput && characterManager->characterInput->sprintInput;
}

// May be empty, so callers test it before they use it.
Ref<ICharacterController> FPSMotion::Character() const {
    return characterManager ? characterManager->character : nullptr;
}

} // namespace gloomers::Ferrox
