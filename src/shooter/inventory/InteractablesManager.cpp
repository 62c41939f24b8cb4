/*
 * Searches a sphere around the player afresh at each call, reducing the colliders found to one
 * usable object by distance and angle.
 */
#include "shooter/inventory/InteractablesManager.h"

#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "shooter/inventory/Inventory.h"

namespace gloomers::Ferrox {

void InteractablesManager::OnStart() {
    interactAudio.Equip(GetObject(), defaultInteractAudio);
    Inventory = GetComponent<Ferrox::Inventory>();
}

Ref<IInteractable> InteractablesManager::GetInteractable() const {
    const Vec3 origin = GetTransform().Position();
    const auto wayTo = [&](const Ref<IInteractable>& target) { return target->transform().Position() - origin; };

    Ref<IInteractable> best;
    for (const Ref<Collider>& collider : Physics::OverlapSphere(origin, range, interactableLayers)) {
        const auto candidate = collider->GetComponent<IInteractable>();
        if (!candidate)
            continue;
        if (!best || glm::length(wayTo(candidate)) < glm::length(wayTo(best)))
            best = candidate;
        // The default 0.5 is the cosine of 60 degrees, so the view reaches 60 degrees to each
        // side. Emptying `best` lets the next candidate in whatever its distance.
        if (glm::dot(Math::Normalized(wayTo(best)), GetTransform().Forward()) <= fieldOfInteractions)
            best = nullptr;
    }
    return best;
}

} // namespace gloomers::Ferrox
