/*
 * Switches a body between animation and simulation. OnStart gathers the rigid bodies and puts the
 * animator in charge; the Enable overloads and Disable then go through SetAnimated.
 */
#include "shooter/damage/Ragdoll.h"

#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "shooter/player/ICharacterController.h"

namespace gloomers::Ferrox {

void Ragdoll::Enable() const {
    SetAnimated(false);
    if (const auto own = GetComponent<RigidBody>())
        own->isKinematic = false;
}

// The limbs must stop being kinematic first, as kinematic bodies do not respond to forces.
void Ragdoll::Enable(Vec3 deathForce) const {
    SetAnimated(false);
    if (!GetComponent<ICharacterController>())
        return;
    for (const auto& limb : Limbs())
        limb->AddForce(deathForce, ForceMode::VelocityChange);
}

void Ragdoll::Disable() const {
    SetAnimated(true);
}

void Ragdoll::OnStart() {
    rigidbodies = GetComponentsInChildren<RigidBody>();
    if (!animator)
        animator = GetComponent<Animator>();
    for (const auto& limb : Limbs())
        limb->interpolate = true;
    Disable();
}

// Leaves out empty entries and the object's own body, which moves the whole character and is no
// limb.
std::vector<Ref<RigidBody>> Ragdoll::Limbs() const {
    auto limbs = rigidbodies;
    std::erase_if(limbs, [this](const auto& body) { return !body || &body->GetObject() == &GetObject(); });
    return limbs;
}

// The two are always set opposite, or both would drive the same limbs.
void Ragdoll::SetAnimated(bool animated) const {
    if (animator)
        animator->SetEnabled(animated);
    for (const auto& limb : Limbs())
        limb->isKinematic = animated;
}

} // namespace gloomers::Ferrox
