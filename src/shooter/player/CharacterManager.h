#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gloomers {
class CharacterController;
class RigidBody;
} // namespace gloomers

namespace gloomers::Ferrox {

class Actor;
class AudioFiltersManager;
class CameraManager;
class CharacterInput;
class ICharacterController;

/// The hub of the player's character: it links the parts, and tells them how the body moves.
class CharacterManager : public Component {
public:
    /// Whenever the body leaves the ground, be it by a jump or off a ledge.
    Event<> onJump;
    Event<> onLand;

    Ref<Actor> actor;
    Ref<CharacterInput> characterInput;
    /// A character has one of these two.
    Ref<CharacterController> characterController;
    Ref<RigidBody> rigidbody;
    Ref<CameraManager> cameraManager;
    Ref<AudioFiltersManager> audioFiltersManager;
    Ref<Transform> orientation;
    Ref<ICharacterController> character;

    Vec3 velocity{0};
    bool isGrounded = false;

    void Setup(Ref<Actor> owner, Ref<CharacterController> body, Ref<CameraManager> rig, Ref<Transform> frame);
    void Setup(Ref<Actor> owner, Ref<RigidBody> body, Ref<CameraManager> rig, Ref<Transform> frame);
    /// For characters on a rigid body, which cannot tell by themselves.
    void UpdateGroundedState(bool grounded) { isGrounded = grounded; }
    /// Adds a kick to the next frame's look input, which the weapon sways with.
    void AddLookValue(float vertical, float horizontal) const;
    bool IsVelocityZero() const;

    void OnStart() override;
    void OnUpdate() override;

private:
    bool previouslyGrounded = false;
};

} // namespace gloomers::Ferrox
