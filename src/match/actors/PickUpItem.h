#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "shooter/weapons/ItemType.h"

#include <string_view>

namespace gloomers {

/// An actor's hand. A bot's shows the gun that it carries.
class PickUpItem : public Component {
public:
    Template ItemOnHand; ///< The gun model last loaded; empty for none.
    bool HasWeapon = false;
    WeaponGen TypeOfWeapon = WeaponGen::Hand;

    /// Replaces whatever the hand shows with a copy of the template "Guns/<name>".
    void LoadGunPickUp(std::string_view name, WeaponGen type);
    /// Counts the hand as empty. A model that it shows stays until the next is loaded.
    void Clear();
};

} // namespace gloomers
