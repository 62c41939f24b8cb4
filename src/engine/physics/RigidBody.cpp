/*
 * Turns forces and torques into immediate changes of the velocity fields, which SimulatedBody
 * later passes to Bullet. Nothing is stored up between calls. Enabling and disabling enter the
 * body in the current ColliderIndex and take it out.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/BodyShape.h"
#include "engine/physics/ColliderIndex.h"
#include "engine/scene/Time.h"

namespace gloomers {
namespace {

bool DependsOnMass(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Impulse;
}

// With mass 2, a push of 10 adds 5 as an Impulse, 10 as a VelocityChange, and those amounts times
// FixedDelta as Force and Acceleration.
float Duration(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Acceleration ? Time::FixedDelta : 1.0f;
}

} // namespace

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    if (!isKinematic)
        velocity += force * Duration(mode) / (DependsOnMass(mode) ? mass : 1.0f);
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    if (isKinematic || freezeRotation)
        return;
    if (DependsOnMass(mode)) {
        // The inertia is per unit of mass and along the body's own axes, so the division happens
        // in local space.
        const Vec3 local = GetTransform().InverseTransformDirection(torque);
        torque = GetTransform().TransformDirection(local / (BodyShape::Of(*this).inertia * mass));
    }
    angularVelocity += torque * Duration(mode);
}

void RigidBody::AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode) {
    const Transform& transform = GetTransform();
    const Vec3 centre = transform.Position() + transform.TransformDirection(BodyShape::Of(*this).centreOfMass);
    // Multiplying by the mass cancels the division that ForceMode::Impulse brings: a
    // VelocityChange of 3 at mass 2 becomes an impulse of 6, and again 3.
    const Vec3 impulse = force * Duration(mode) * (DependsOnMass(mode) ? 1.0f : mass);
    AddForce(impulse, ForceMode::Impulse);
    AddTorque(glm::cross(position - centre, impulse), ForceMode::Impulse);
}

void RigidBody::AddExplosionForce(float force, Vec3 origin, float radius, float upwardsModifier, ForceMode mode) {
    const Vec3 position = GetTransform().Position();
    const float strength = radius > 0.0f ? Math::Clamp01(1.0f - glm::distance(position, origin) / radius) : 1.0f;
    AddForce(Math::Normalized(position - origin + Axis::Up * upwardsModifier) * (force * strength), mode);
}

void RigidBody::OnEnable() {
    ColliderIndex::Current().Add(*this);
}

void RigidBody::OnDisable() {
    ColliderIndex::Current().Remove(*this);
}

} // namespace gloomers
