#pragma once

#include "shooter/inventory/AmmoProfile.h"

#include <string_view>
#include <vector>

namespace gloomers {
class SceneObject;
} // namespace gloomers

namespace gloomers::Ferrox {
class FirearmAttachmentsManager;
}

namespace gloomers {

/// Registers "Weapons/<name>" for each file in data/weapons, the empty hand among them, and "Weapons/Grenade" and
/// "Weapons/Melee".
void RegisterWeapons();

/// Makes `object` give the gun of that name: adds its Pickupable and its manager, but no look, tag or collider.
Ferrox::FirearmAttachmentsManager& AddWeaponPickup(SceneObject& object, std::string_view gunName);

/// One stock for each weapon's kind of ammunition: what an inventory starts with.
std::vector<Ferrox::AmmoStock> MakeAmmoStocks();

} // namespace gloomers
