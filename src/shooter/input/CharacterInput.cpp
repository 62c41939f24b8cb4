/*
 * Turns input actions into plain fields that other components read. Held buttons arrive through
 * events that set flags, while movement, look and jump are polled in each update. The update then
 * combines the raw values: sprinting depends on movement and crouching, and looking on
 * sensitivity, field of view and pause. Look input added by other code is collected between
 * updates and used up by the next one.
 */
#include "shooter/input/CharacterInput.h"

#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "shooter/hud/PauseMenu.h"
#include "shooter/input/Controls.h"
#include "shooter/player/CharacterManager.h"
#include "shooter/player/ICharacterController.h"
#include "shooter/util/ExtensionMethods.h"

namespace gloomers::Ferrox {
namespace {

constexpr float DoublePressWindow = 0.5f;
constexpr float WidestFieldOfView = 179;
/// The asset multiplies the stick by this, so that it can be treated like the mouse's pixels.
constexpr float LookScale = 50;

} // namespace

void CharacterInput::OnStart() {
    controls = std::make_shared<Controls>();
    controls->Player.Enable();
    characterManager = GetComponent<CharacterManager>();

    // The handlers keep a reference to the member passed as flag, which stays valid after this
    // lambda returns.
    const auto hold = [this](InputAction& action, bool& flag) {
        action.performed.Add(this, [&flag](auto&&) { flag = true; });
        action.canceled.Add(this, [&flag](auto&&) { flag = false; });
    };
    hold(controls->Player.Sprint, rawSprintInput);
    hold(controls->Player.Crouch, crouchInput);
    hold(controls->Player.LeanRight, leanRightInput);
    hold(controls->Player.LeanLeft, leanLeftInput);
}

void CharacterInput::OnUpdate() {
    moveInput = controls->Player.Move.ReadVector();
    rawLookInput = controls->Player.Look.ReadVector();
    UpdateSprint();

    const bool paused = PauseMenu::IsPaused();
    if (!paused)
        jumpInput = controls->Player.Jump.WasPerformedThisFrame();
    UpdateLook(paused);
}

void CharacterInput::UpdateSprint() {
    // Moving backwards or crouching blocks both sprints. Tactical sprint wins when both are asked
    // for, so the two outputs are never true together.
    const bool allowed = moveInput.y >= 0 && !crouchInput;
    tacticalSprintInput = allowed && rawTacticalSprintInput;
    sprintInput = allowed && rawSprintInput && !tacticalSprintInput;
    // This runs after the outputs are set, so a change it makes to the raw flag reaches them one
    // update later.
    HasDoupleClicked(controls->Player.TacticalSprint, rawTacticalSprintInput, lastSprintClickTime, DoublePressWindow);
}

void CharacterInput::UpdateLook(bool paused) {
    if (!mainCamera)
        mainCamera = Camera::Main();
    const bool hasCharacter = characterManager && characterManager->character;
    const float sensitivity = hasCharacter ? characterManager->character->Sensitivity() : 1;

    if (mainCamera) {
        // Look speed shrinks with the field of view, so a zoomed camera turns more slowly: at half
        // the angle the same input turns half as far.
        const float factor = Time::FixedDelta * sensitivity * mainCamera->fieldOfView / WidestFieldOfView / LookScale;
        // Pausing cancels the device input but not the added value.
        lookInput = addedLookValue + rawLookInput * (paused ? 0 : factor);
    } else {
        lookInput = addedLookValue * sensitivity + rawLookInput / LookScale;
    }
    // Cleared so that each added amount counts once.
    addedLookValue = Vec2{0};
}

} // namespace gloomers::Ferrox
