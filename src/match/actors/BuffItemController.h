#pragma once

#include "engine/scene/Component.h"
#include "shooter/inventory/AmmoProfile.h"
#include "shooter/weapons/ItemType.h"

namespace gloomers {

class CharacterStats;

namespace Ferrox {
class InteractablesManager;
} // namespace Ferrox

/// Armour, an ammunition box or a jetpack lying in the level. Whatever takes it returns it to its pool.
class BuffItemController : public Component {
public:
    ItemType Type = ItemType::Armor;
    Ref<CharacterStats> chrSts; ///< Who took the armour.
    bool isFree = false;        ///< A jetpack that asks for no ad, even in the maze.

    void BuffArmor(CharacterStats& sts);
    /// Only the player on the human side can wear one.
    void EquipJetPack(CharacterStats& sts);
    void AddBullet(Ferrox::InteractablesManager& source, const Ferrox::AmmoKind& data, int amount);

    void OnCreate() override;
};

} // namespace gloomers
