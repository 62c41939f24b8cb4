#pragma once

#include "engine/physics/Collider.h"

namespace gloomers {

/// Where a controller was touched during a move. The values combine as bits.
enum class CollisionFlags { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool HasFlag(CollisionFlags flags, CollisionFlags flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

/// What a controller's object is told, after a move, of each thing it ran into.
struct ControllerColliderHit {
    Ref<Collider> collider;
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
};

/// An upright capsule that goes where it is told as far as solid colliders allow: it slides along walls, walks up
/// slopes and steps, and knows no gravity of its own. Its object's position is the capsule's centre.
class CharacterController : public CapsuleCollider {
public:
    float slopeLimit = 45.0f; ///< Degrees. Steeper ground cannot be climbed, and is slid down when pressed onto.
    float stepOffset = 0.4f;  ///< The highest step that is walked up.
    float skinWidth = 0.05f;  ///< The gap kept to everything.

    /// Does nothing while disabled.
    CollisionFlags Move(Vec3 motion);

    /// Whether the last move pressed it onto something.
    bool IsGrounded() const { return HasFlag(flags, CollisionFlags::Below); }
    CollisionFlags Flags() const { return flags; }
    /// The way covered by the last move, over the time of its frame.
    Vec3 Velocity() const { return velocity; }

    RoundedBox WorldShape() const override;
    bool MovesByItself() const override { return true; }

private:
    CollisionFlags flags = CollisionFlags::None;
    Vec3 velocity{0.0f};
};

} // namespace gloomers
