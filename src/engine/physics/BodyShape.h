#pragma once

#include "engine/physics/Collider.h"

#include <vector>

namespace gloomers {

/// The solid colliders of a rigid body, and how its mass is spread among them. Lengths are in metres along the
/// body's axes.
struct BodyShape {
    struct Piece {
        Ref<Collider> collider;
        RoundedBox shape; ///< About the centre of mass.
    };

    std::vector<Piece> pieces;
    Vec3 centreOfMass{0.0f};
    Vec3 inertia{1.0f}; ///< For a mass of one.
    /// Of the largest sphere about the centre of mass that fits in the box around the pieces.
    float innerRadius = 0.0f;
    float outerRadius = 0.0f;

    static BodyShape Of(const RigidBody& body);
};

} // namespace gloomers
