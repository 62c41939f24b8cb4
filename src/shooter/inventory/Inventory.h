#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "shooter/inventory/AmmoProfile.h"

#include <array>
#include <string_view>
#include <vector>

namespace gloomers::Ferrox {

class Actor;
class CharacterManager;
class Item;

/// Sits on the player's weapon holder. It owns the carried items as its children, shows one of them at a time, and
/// keeps the ammunition stocks.
class Inventory : public Component {
public:
    static constexpr std::array<std::string_view, 2> EnumeratedTexts{"a", "b"};

    using Items = std::vector<Ref<Item>>;

    Items items;
    std::vector<AmmoStock> ammo;
    /// With this many items, a pickup replaces the one that is shown.
    int maxSlots = 99;
    int currentItemIndex = 0;
    Ref<CharacterManager> characterManager;
    /// Raised for each item that is created, with the items and whether the new one is a weapon.
    Event<const Items&, bool> buttonShootEvent;

    Ref<Actor> GetActor() const;

    /// After the next physics step, hands over the loadout: it replaces the first item, if there is one.
    void AddDefaultItemOnGame(Template item, bool noWeapon);
    /// Appends a copy of `item`, which must have an Item at its root, and shows it.
    Ref<Item> CreateAndAddItem(const Template& item, bool noWeapon);
    /// Appends a copy of `to`, then drops `from` if it is carried.
    Ref<Item> ReplaceItem(Ref<Item> from, const Template& to);
    void AddItem(Ref<Item> item);
    void RemoveItem(Ref<Item> item);
    void DropAllItems();
    void DropAllItemsWithRandomForce() { DropAllItems(); }
    bool IsFullSlots() const { return std::ssize(items) >= maxSlots; }
    void FireEventButtonShoot(const Items& carried, bool gotWeapon) { buttonShootEvent.Raise(carried, gotWeapon); }

    void Switch() { Switch(currentItemIndex); }
    /// An index outside the list hides every item.
    void Switch(int index);
    void Switch(std::string_view name);

    // These are empty, or -1, when nothing matches.
    Ref<Item> FindItem(Ref<Item> item) const;
    Ref<Item> FindItem(int index) const;
    Ref<Item> FindItem(std::string_view name) const;
    int GetItemIndex(std::string_view name) const;
    AmmoStock FindAmmunition(std::string_view name) const;
    AmmoStock FindAmmunition(const AmmoKind& kind) const;
    AmmoStock FindAmmunition(const AmmoStock& stock) const;

    // These list a stock.
    void AddAmmunition(AmmoStock stock);
    void AddAmmunition(AmmoStock stock, AmmoKind kind);
    // These add rounds to a listed stock.
    void AddAmmunition(std::string_view name, int amount);
    void AddAmmunition(const AmmoStock& stock, int amount);
    void AddAmmunition(const AmmoKind& kind, int amount);

    /// Enumerating an inventory gives two fixed texts. What it carries is in `items`.
    static auto begin() { return EnumeratedTexts.begin(); }
    static auto end() { return EnumeratedTexts.end(); }

    void OnCreate() override;

private:
    Routine HandOverLoadout(Template item, bool noWeapon);
};

} // namespace gloomers::Ferrox
