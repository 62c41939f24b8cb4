/*
 * Turns hard landings into damage. OnLateUpdate remembers the falling speed, a collision schedules
 * Damage, and Damage takes the greater of that and the present speed.
 */
#include "shooter/damage/FallDamage.h"

#include "engine/physics/CharacterController.h"
#include "engine/scene/SceneObject.h"
#include "shooter/damage/Actor.h"
#include "shooter/damage/HealthSystem.h"
#include "shooter/damage/Surfaces.h"

namespace gloomers::Ferrox {

void FallDamage::OnStart() {
    controller = GetComponent<CharacterController>();
}

void FallDamage::OnLateUpdate() {
    fallSpeed = controller->IsGrounded() ? 0 : -controller->Velocity().y;
}

void FallDamage::OnControllerColliderHit(const ControllerColliderHit& hit) {
    // One check may wait at a time, so several contacts together cost one landing.
    if (!hit.collider->GetComponent<IgnoreFallDamage>() && !IsInvoking("Damage"))
        Invoke("Damage", 0, [this] { Damage(); });
}

// With velocity 10 and damage 30, landing at 15 costs 45.
void FallDamage::Damage() const {
    const float speed = std::max(fallSpeed, -controller->Velocity().y);
    // Brushing a wall on the way down is no landing.
    if (controller->IsGrounded() && speed > velocity)
        GetComponent<HealthSystem>()->Damage(damage * speed / velocity, GetComponent<Actor>());
}

} // namespace gloomers::Ferrox
