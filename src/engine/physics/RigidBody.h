#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gloomers {

enum class ForceMode {
    Force,         ///< Acts for one physics step; heavier bodies give way less.
    Acceleration,  ///< Acts for one physics step, whatever the mass.
    Impulse,       ///< Acts at once; heavier bodies give way less.
    VelocityChange ///< Acts at once, whatever the mass.
};

/// Hands an object to the simulation, with the colliders on it and below it. It may have none. Fields may be changed
/// and the transform may be set at any time. Fast bodies do not pass through thin walls.
class RigidBody : public Component {
public:
    float mass = 1.0f;
    bool useGravity = true;
    /// A kinematic body goes where its transform is put, loses its velocity and ignores forces, but sets off triggers.
    bool isKinematic = false;
    bool freezeRotation = false;
    /// Moves the transform smoothly between physics steps, at the price of showing it up to one step late.
    bool interpolate = false;
    float drag = 0.0f;         ///< Share of the velocity lost in a second.
    float angularDrag = 0.05f; ///< Share of the angular velocity lost in a second.
    float friction = 0.6f;
    float bounciness = 0.0f; ///< 0 to 1.

    Vec3 velocity{0.0f};
    Vec3 angularVelocity{0.0f}; ///< Radians a second, about the world's axes.

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode = ForceMode::Force);
    /// Pushes away from `origin`, fading to nothing at `radius` (0: no fading). `upwardsModifier` lowers the point
    /// that the push seems to come from, so that things are lifted.
    void AddExplosionForce(float force, Vec3 origin, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace gloomers
