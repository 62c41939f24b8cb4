#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gloomers {

class RigidBody;

/// A shoulder or a hip: ties the rigid body on its object to another at one point, and limits how far it may turn
/// from the pose it had when the simulation took it over. Joined bodies do not collide with each other.
class BallJoint : public Component {
public:
    /// While this is empty or kinematic, the joint hangs from a fixed point in the world.
    Ref<RigidBody> connectedBody;
    Vec3 anchor{0.0f};           ///< Local.
    Vec3 axis{0.0f, 1.0f, 0.0f}; ///< Local; the direction of the limb.
    float swingLimit = 45.0f;    ///< Degrees away from the axis.
    float twistLimit = 20.0f;    ///< Degrees about the axis.
};

} // namespace gloomers
