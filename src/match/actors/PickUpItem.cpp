/*
 * Swaps the gun model under an actor's hand and records which one it is. Loading does not set
 * `HasWeapon`, so the caller has to.
 */
#include "match/actors/PickUpItem.h"

#include "engine/scene/SceneObject.h"

#include <string>

namespace gloomers {

void PickUpItem::LoadGunPickUp(std::string_view name, WeaponGen type) {
    TypeOfWeapon = type;
    for (const Transform* child : GetTransform().Children())
        Destroy(child->GetObject());
    ItemOnHand = Templates::Get("Guns/" + std::string(name));
    ItemOnHand.Instantiate(&GetTransform());
}

void PickUpItem::Clear() {
    TypeOfWeapon = WeaponGen::Hand;
    ItemOnHand = {};
    HasWeapon = false;
}

} // namespace gloomers
