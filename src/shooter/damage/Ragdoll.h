#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace gloomers {
class Animator;
class RigidBody;
} // namespace gloomers

namespace gloomers::Ferrox {

/// Hands a body's limbs from its animator to the simulation, and back. It starts with the animator.
class Ragdoll : public Component {
public:
    /// The one on its own object unless it is set.
    Ref<Animator> animator;
    /// Every rigid body on or below its object.
    std::vector<Ref<RigidBody>> rigidbodies;

    /// Lets go of everything, the object's own rigid body included.
    void Enable() const;
    /// Lets go of the limbs. Those of a player's body are given `deathForce` as a change of velocity.
    void Enable(Vec3 deathForce) const;
    void Disable() const;

    void OnStart() override;

private:
    std::vector<Ref<RigidBody>> Limbs() const;
    void SetAnimated(bool animated) const;
};

} // namespace gloomers::Ferrox
