/*
 * Runs the player's frame: it reads the stick, works out the velocity, moves the capsule, and then
 * places the eyes, the weapon holder and the view. OnCreate links the parts and OnStart records
 * the resting sizes and positions that later frames return to. OnUpdate sets the whole velocity
 * before its single Move, and what depends on the body's new place comes after it. Footsteps run
 * from the fixed update instead, so they can still be stopped while the body is halted.
 */
#include "shooter/player/FirstPersonController.h"

#include "engine/audio/AudioSource.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "engine/ui/Joystick.h"
#include "match/actors/CharacterStats.h"
#include "match/audio/AudioManager.h"
#include "match/base/ConstantString.h"
#include "match/data/DataManager.h"
#include "shooter/damage/Actor.h"
#include "shooter/input/CharacterInput.h"
#include "shooter/inventory/Inventory.h"
#include "shooter/player/CameraManager.h"
#include "shooter/player/CharacterManager.h"
#include "shooter/util/ExtensionMethods.h"
#include "shooter/util/GameLink.h"
#include "shooter/weapons/Firearm.h"

namespace gloomers::Ferrox {
namespace {

constexpr float SkinShareOfRadius = 0.1f;
/// The deflection of the stick from which it costs stamina.
constexpr float MovingDeflection = 0.01f;
// Just under the default limits of 90, so a pitch held at either limit counts as maxed.
constexpr float MaxedPitch = 89;

} // namespace

void FirstPersonController::OnCreate() {
    characterManager = GetComponent<CharacterManager>();
    characterInput = GetComponent<CharacterInput>();
    controller = GetComponent<CharacterController>();
    jumpAudio.Equip(GetObject(), jumpSFX);
    landAudio.Equip(GetObject(), landSFX);

    if (const auto inventory = GetComponentInChildren<Inventory>(Include::Hidden))
        inventory->characterManager = characterManager;
    Orientation = GetTransform().Find("Orientation");
    // Steer and SlopeDirection use Orientation without a check, so one is made when the prefab has
    // none.
    if (!Orientation)
        Orientation = CreateChild(GetTransform(), "Orientation");
    characterManager->Setup(GetComponent<Actor>(), controller, GetComponentInChildren<CameraManager>(Include::Hidden),
                            Orientation);
}

void FirstPersonController::OnStart() {
    if (!_Camera)
        _Camera = GetComponentInChildren<Camera>()->GetTransform();
    // Read before PlaceWeaponHolder first moves the holder, which goes back here whenever the
    // firearm is not aimed.
    savePos = playerSts->playerInvent->GetTransform().LocalPosition();
    ResetSpeed();
    // ShapeCapsule changes both values on the controller, so the standing ones are kept here to
    // return to.
    defaultHeight = controller->height;
    defaultstepOffset = controller->stepOffset;
    // A radius of 0.5 gives a skin of 0.05.
    controller->skinWidth = controller->radius * SkinShareOfRadius;

    if (lockCursor)
        Screen::Current().cursorLocked = true;
    if (characterManager->cameraManager)
        characterManager->cameraManager->characterManager = characterManager;
    characterManager->onLand.Add(this, &FirstPersonController::PlayLandSFX);
    ShowAvatar();
}

void FirstPersonController::ShowAvatar() const {
    const Ref<SpriteRenderer> avatar = playerSts->gBotAva;
    if (!avatar)
        return;
    const auto data = DataManager::Existing();
    // True only when data exists, which is why the later uses of data need no check of their own:
    // the test of isMonster comes before them.
    const bool isMonster = data && data->playerData.Team == ConstantString::MONSTER_TAG;
    avatar->GetObject().SetActive(isMonster);

    const auto voice = avatar->GetComponent<AudioSource>();
    const auto sounds = AudioManager::Existing();
    if (!isMonster || !voice || !sounds || !data->playerData.PlayerSelectedGBot)
        return;
    const auto found = sounds->SoundBot.find(data->playerData.PlayerSelectedGBot->SoundName);
    if (found != sounds->SoundBot.end()) {
        voice->clip = found->second;
        voice->Play();
    }
}

void FirstPersonController::OnUpdate() {
    if (IsHalted())
        return;
    const Vec2 stick = flStick->Direction();
    Steer(stick);
    ShapeCapsule();
    // Tactical sprint wins when both inputs are on.
    speed = characterInput->tacticalSprintInput ? outputTacticalSprintSpeed
            : characterInput->sprintInput       ? outputSprintSpeed
                                                : outputWalkSpeed;
    if (playerSts->HasJetPack)
        FlyJetpack();
    else
        Jump();
    playerSts->StaminaChange(glm::length(stick) >= MovingDeflection);
    Move();

    const Transform& body = GetTransform();
    // Comes after Move, or the eyes would trail the body by a frame. An upright capsule of height
    // 2 with the default offset puts them 1 - 0.2 = 0.8 above the body's position.
    _Camera->SetPosition(body.Position() + body.Up() * (controller->height / 2) + offset);
    tacticalSprintAmount = characterInput->tacticalSprintInput ? 1 : 0;
    PlaceWeaponHolder();
    TouchLook();
}

bool FirstPersonController::IsHalted() const {
    return playerSts->die || GameLink::IsBodyHalted();
}

void FirstPersonController::ProgressStepCycle() const {
    if (!footStepAudioSource || CompareTag(ConstantString::MONSTER_TAG))
        return;
    // Walking needs ground under the feet and a stick off centre, so the loop also stops in the
    // air.
    const bool walking = !IsHalted() && controller->IsGrounded() && flStick->Direction() != Vec2{0};
    if (!walking)
        footStepAudioSource->Stop();
    else if (!footStepAudioSource->IsPlaying())
        footStepAudioSource->Play();
}

void FirstPersonController::PlayLandSFX() {
    if (landSFX)
        landAudio.PlayOneShot(landSFX);
}

void FirstPersonController::PlaceWeaponHolder() const {
    const Inventory& inventory = *playerSts->playerInvent;
    // With no firearm in slot 0 the holder stays where it is.
    if (const auto firearm = inventory.FindItem(0).As<Firearm>())
        inventory.GetTransform().SetLocalPosition(firearm->IsAiming() ? Vec3{0} : savePos);
}

void FirstPersonController::TouchLook() {
    const Vec2 turn = LookAxis * lookSpeed;
    // Down is positive, so an upward turn is subtracted: a LookAxis.y of 10 at lookSpeed 2 lowers
    // the pitch value by 20. The camera takes only the pitch and the body takes the yaw, so the
    // body stays upright.
    rotationX = Math::Clamp(rotationX - turn.y, -lookXLimit, lookXLimit);
    _Camera->SetLocalEulerAngles({rotationX, 0, 0});
    GetTransform().Rotate({0, turn.x, 0});
}

void FirstPersonController::UpdateCameraRotation() {
    if (rotationX != 0)
        xRotation = rotationX;
    yRotation += characterInput->lookInput.x;
    xRotation = Math::Clamp(xRotation - characterInput->lookInput.y, minimumX, maximumX);
    // Orientation gets the yaw alone, so that looking up or down does not tilt the directions that
    // Steer walks along.
    SetRotation(*Orientation, Math::Euler(0, yRotation, 0), !globalOrientation);
    SetRotation(*_Camera, Math::Euler(xRotation, yRotation, 0), !globalOrientation);
}

bool FirstPersonController::MaxedCameraRotation() const {
    return std::abs(xRotation) > MaxedPitch;
}

void FirstPersonController::SetSpeed(float walk, float sprint, float tacSprint) {
    outputWalkSpeed = walk;
    outputSprintSpeed = sprint;
    outputTacticalSprintSpeed = tacSprint;
}

} // namespace gloomers::Ferrox
