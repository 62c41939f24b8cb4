#pragma once

namespace gloomers::Ferrox {

/// What the camera rig and the weapons ask of the player's body. An implementer is a component beside the
/// CharacterManager. Speeds are in metres a second.
class ICharacterController {
public:
    virtual ~ICharacterController() = default;

    /// Sets the speeds of the three gaits until they are reset to the configured ones.
    virtual void SetSpeed(float walk, float sprint, float tacSprint) = 0;
    virtual void ResetSpeed() = 0;

    // The configured values.
    virtual float Sensitivity() const = 0;
    virtual float SprintSpeed() const = 0;
    virtual float WalkSpeed() const = 0;
    virtual float TacticalSprintSpeed() const = 0;

    /// 1 while tactical sprint is wanted, else 0.
    virtual float TacticalSprintAmount() const = 0;
    /// Whether the free look points straight up or down.
    virtual bool MaxedCameraRotation() const = 0;
};

} // namespace gloomers::Ferrox
