/*
 * Links the parts of a character and turns its grounded state into landing and leaving events.
 * Setup stores the links it is handed, OnStart looks up the remaining ones, and each update copies
 * the body's motion before comparing it with the last frame.
 */
#include "shooter/player/CharacterManager.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"
#include "shooter/audio/AudioFiltersManager.h"
#include "shooter/damage/Actor.h"
#include "shooter/input/CharacterInput.h"
#include "shooter/player/CameraManager.h"
#include "shooter/player/ICharacterController.h"
#include "shooter/util/ExtensionMethods.h"

namespace gloomers::Ferrox {

void CharacterManager::Setup(Ref<Actor> owner, Ref<CharacterController> body, Ref<CameraManager> rig,
                             Ref<Transform> frame) {
    actor = owner;
    characterController = body;
    cameraManager = rig;
    orientation = frame;
}

void CharacterManager::Setup(Ref<Actor> owner, Ref<RigidBody> body, Ref<CameraManager> rig, Ref<Transform> frame) {
    // Passes the current characterController back in, so that this overload leaves it as it was.
    Setup(owner, characterController, rig, frame);
    rigidbody = body;
}

void CharacterManager::AddLookValue(float vertical, float horizontal) const {
    if (characterInput)
        characterInput->AddLookValue({horizontal, vertical});
}

// A character with neither body counts as moving.
bool CharacterManager::IsVelocityZero() const {
    if (characterController)
        return Ferrox::IsVelocityZero(*characterController);
    return rigidbody && Ferrox::IsVelocityZero(*rigidbody);
}

void CharacterManager::OnStart() {
    character = GetComponent<ICharacterController>();
    // This lookup replaces the actor and controller that Setup stored, whereas a camera rig from
    // Setup is kept.
    actor = GetComponent<Actor>();
    characterInput = GetComponent<CharacterInput>();
    characterController = GetComponent<CharacterController>();
    if (!cameraManager)
        cameraManager = SearchFor<CameraManager>(*this);
    audioFiltersManager = SearchFor<AudioFiltersManager>(*this);
}

void CharacterManager::OnUpdate() {
    if (characterController) {
        isGrounded = characterController->IsGrounded();
        velocity = characterController->Velocity();
    } else if (rigidbody) {
        velocity = rigidbody->velocity;
    }

    // The exchange stores the new state and yields the old one, so each change raises one event.
    // The old state starts as false, so a character that begins on the ground raises onLand in its
    // first update.
    if (std::exchange(previouslyGrounded, isGrounded) != isGrounded)
        (isGrounded ? onLand : onJump).Raise();
}

} // namespace gloomers::Ferrox
