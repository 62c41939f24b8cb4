/*
 * Works out the body's velocity and hands it to the character controller. Steer sets the
 * horizontal part from the stick and the ground, while Jump or FlyJetpack sets the vertical part,
 * which carries over between frames. Move then applies both, scaled by the frame time. The slope
 * queries cast rays downwards and feed the steering, the slide and the step height.
 */
#include "shooter/player/FirstPersonController.h"

#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "match/actors/CharacterStats.h"
#include "match/base/ConstantString.h"
#include "screens/match/JetPackBtn.h"
#include "shooter/input/CharacterInput.h"

namespace gloomers::Ferrox {
namespace {

constexpr float CrouchRate = 15;
constexpr float FallSpeedFactor = 3.5f;
/// A rising jetpack thrusts only up to this speed.
constexpr float JetpackCruiseSpeed = 5;
/// The jetpack's thrust, as a factor on the jump's speed.
constexpr float JetpackThrust = 1.25f;
/// How far under the feet the ground still bends the way forward.
constexpr float GroundReach = 0.1f;
/// Degrees of tilt that are only rounding in a level floor's normal.
constexpr float LevelTolerance = 0.1f;

std::optional<RaycastHit> GroundBelow(Vec3 origin, float reach) {
    return Physics::Raycast(origin, Axis::Down, reach, Layers::All, Triggers::Ignore);
}

} // namespace

void FirstPersonController::Steer(Vec2 stick) {
    const float dt = Time::Delta();
    // The ground's normal with its y turned over points outwards and down: (0.6, 0.8, 0) becomes
    // (0.6, -0.8, 0). The slide gathers speed for as long as the slope is too steep, and is
    // cleared as soon as it is not.
    if (slideDownSlopes && OnMaxedAngleSlope())
        slideVelocity += slopeDirection * Vec3{1, -1, 1} * slopeSlideSpeed * dt;
    else
        slideVelocity = Vec3{0};

    // Normalizing leaves only the stick's direction, so (0, 0.3) and (0, 1) ask for the same
    // speed.
    const Vec3 direction = Math::Normalized(SlopeDirection() * stick.y + Orientation->Right() * stick.x);
    const Vec3 wanted = direction * playerSts->walkSpeed;
    desiredVelocity = Math::SmoothDamp(desiredVelocity, wanted, desiredVelocityRef, acceleration, dt) + slideVelocity;

    // A centred stick stops the body at once instead of letting the damping run out. The y is kept
    // for Jump or FlyJetpack.
    const Vec3 horizontal = stick == Vec2{0} ? Vec3{0} : desiredVelocity;
    velocity = {horizontal.x, velocity.y, horizontal.z};
}

void FirstPersonController::ShapeCapsule() const {
    const float wanted = characterInput->crouchInput ? crouchHeight : defaultHeight;
    // At a dt of 0.02 the height goes 0.3 of the way, so from 2 towards 1.5 it becomes 1.85.
    // ShapeChanged is called only when the height really differs.
    if (const float height = Math::Lerp(controller->height, wanted, Time::Delta() * CrouchRate);
        height != controller->height) {
        controller->height = height;
        controller->ShapeChanged();
    }
    controller->stepOffset = controller->IsGrounded() && !OnSlope() ? defaultstepOffset : 0;
}

void FirstPersonController::Jump() {
    const float pull = Physics::Gravity.y * gravity;
    if (!controller->IsGrounded()) {
        // The length covers horizontal speed too. With the default of 350, gravity stops adding at
        // a speed of 100.
        if (FallSpeedFactor * glm::length(velocity) < maxFallSpeed)
            velocity.y += pull * Time::Delta();
        return;
    }
    velocity.y = Physics::Gravity.y * stickToGroundForce;
    if (!jetPackBtn->IsHolding)
        return;
    // With gravity at 1 this cancels the press set above, and exactly jumpHeight remains. A button
    // still held on landing jumps again.
    velocity.y += jumpHeight - pull * stickToGroundForce;
    if (jumpSFX && !CompareTag(ConstantString::MONSTER_TAG))
        jumpAudio.PlayOneShot(jumpSFX);
}

void FirstPersonController::FlyJetpack() {
    if (jetPackBtn->NoTime) {
        playerSts->HasJetPack = false;
        return;
    }
    const float dt = Time::Delta();
    const float press = Physics::Gravity.y * gravity * stickToGroundForce;
    if (controller->IsGrounded()) {
        velocity.y = Physics::Gravity.y * stickToGroundForce;
        // The launch is a single kick, so jumpHeight * jumpForce is not scaled by dt, unlike the
        // thrust in the air.
        if (jetPackBtn->IsHolding)
            velocity.y += jumpHeight * jumpForce - press * dt;
    } else if (!jetPackBtn->IsHolding) {
        velocity.y += fallVelocity * gravity * dt;
    } else if (glm::length(velocity) <= JetpackCruiseSpeed || velocity.y <= 0) {
        velocity.y += (jumpHeight * JetpackThrust - press) * dt;
    }
}

void FirstPersonController::Move() {
    // A move of no length touches nothing, so a pause would read as a jump and its end as a landing.
    if (Time::Delta() > 0)
        collisionFlags = controller->Move(velocity * Time::Delta());
}

void FirstPersonController::OnControllerColliderHit(const ControllerColliderHit&) {
    if (collisionFlags == CollisionFlags::Above)
        velocity.y = 0;
}

float FirstPersonController::SlopeAngle() const {
    const auto ground = GroundBelow(GetTransform().Position(), Physics::Unlimited);
    const float angle = ground ? Math::Angle(Axis::Up, ground->normal) : 0;
    // A tilt of 0.05 reads as 0, so OnSlope stays false on a level floor and the step offset is
    // kept.
    return angle > LevelTolerance ? angle : 0;
}

bool FirstPersonController::OnMaxedAngleSlope() {
    if (!controller->IsGrounded())
        return false;
    const auto ground = GroundBelow(GetTransform().Position(), controller->height);
    if (!ground)
        return false;
    // Steer slides along this normal, so it has to call this method first in the same frame.
    slopeDirection = ground->normal;
    return Math::Angle(Axis::Up, slopeDirection) > controller->slopeLimit;
}

Vec3 FirstPersonController::SlopeDirection() const {
    // Half the height reaches the feet from the capsule's middle: a height of 2 gives a ray of
    // 1.1.
    const auto ground = GroundBelow(Orientation->Position(), controller->height / 2 + GroundReach);
    return ground ? Math::ProjectOnPlane(Orientation->Forward(), ground->normal) : Orientation->Forward();
}

} // namespace gloomers::Ferrox
