/*
 * Items enter the list through AddItem, whether found among the children at creation or copied
 * from a template, and leave it through RemoveItem, which Item::Drop calls. Switch then activates
 * one slot's object and deactivates the others. Ammunition is kept apart, as shared stocks that
 * receive rounds only if they are listed here.
 */
#include "shooter/inventory/Inventory.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "shooter/damage/Actor.h"
#include "shooter/inventory/Item.h"
#include "shooter/player/CharacterManager.h"
#include "shooter/weapons/Firearm.h"

#include <algorithm>

namespace gloomers::Ferrox {
namespace {

/// The first match, or an empty one.
template <class Handle, class Predicate>
Handle FirstOf(const std::vector<Handle>& list, Predicate matches) {
    // Empty handles are skipped before the predicate runs, so the predicates may dereference
    // `each` without a check of their own.
    const auto found = std::ranges::find_if(list, [&](const Handle& each) { return each && matches(each); });
    return found == list.end() ? Handle{} : *found;
}

} // namespace

void Inventory::OnCreate() {
    for (const Transform* child : GetTransform().Children())
        if (const auto item = child->GetComponent<Item>())
            AddItem(item);
}

Ref<Actor> Inventory::GetActor() const {
    return characterManager ? characterManager->actor : nullptr;
}

void Inventory::AddDefaultItemOnGame(Template item, bool noWeapon) {
    StartRoutine(HandOverLoadout(std::move(item), noWeapon));
}

Routine Inventory::HandOverLoadout(Template item, bool noWeapon) {
    co_await FixedStep{};
    // Whether the list is empty is judged after the wait, so an item added in the meantime is the
    // one replaced.
    const Ref<Item> added = items.empty() ? CreateAndAddItem(item, noWeapon) : ReplaceItem(items.front(), item);
    if (const auto firearm = added.As<Firearm>())
        firearm->WearSelectedSkin();
    Switch(0);
}

Ref<Item> Inventory::CreateAndAddItem(const Template& item, bool noWeapon) {
    SceneObject& object = item.Instantiate(&GetTransform());
    const Ref<Item> added = object.GetComponent<Item>();
    // The item is listed before it is activated, so its inventory is already set when it is shown.
    AddItem(added);
    object.SetActive(true);
    FireEventButtonShoot(items, !noWeapon);
    // The new item is always last: as the fourth one it gets index 3.
    Switch(static_cast<int>(items.size()) - 1);
    return added;
}

Ref<Item> Inventory::ReplaceItem(Ref<Item> from, const Template& to) {
    // An empty `from`, or one not carried, gives no old item, and the call then only adds.
    const Ref<Item> old = FindItem(from);
    const Ref<Item> added = CreateAndAddItem(to, false);
    // The copy is added first, so the drop still has an item to show: replacing A in [A, B] gives
    // [A, B, C], then [B, C], and Drop shows C.
    if (old)
        old->Drop();
    return added;
}

void Inventory::AddItem(Ref<Item> item) {
    // An item that has never been shown has not looked for its inventory, and could not be dropped.
    item->Inventory = this;
    items.push_back(item);
}

// Erases one entry at most, and ignores an empty or unlisted item. Later slots move down by one
// while currentItemIndex stays as it was, which is why Item::Drop switches afterwards.
void Inventory::RemoveItem(Ref<Item> item) {
    if (const auto found = std::ranges::find(items, item); item && found != items.end())
        items.erase(found);
}

void Inventory::DropAllItems() {
    // The loop walks a copy, because each Drop erases from `items` and would invalidate the
    // iterators.
    for (const Ref<Item>& item : Items(items)) {
        item->GetObject().SetActive(true);
        item->Drop();
    }
}

void Inventory::Switch(int index) {
    for (int slot = 0; slot < std::ssize(items); ++slot)
        items[slot]->GetObject().SetActive(slot == index);
    // Stored even when it lies outside the list; FindItem then returns nothing for it.
    currentItemIndex = index;
}

void Inventory::Switch(std::string_view name) {
    if (const int index = GetItemIndex(name); index >= 0)
        Switch(index);
    else
        Log::Info("Can't find item with name of '{}'", name);
}

Ref<Item> Inventory::FindItem(Ref<Item> item) const {
    return FirstOf(items, [&](const Ref<Item>& each) { return each == item; });
}

Ref<Item> Inventory::FindItem(int index) const {
    return index >= 0 && index < std::ssize(items) ? items[index] : nullptr;
}

Ref<Item> Inventory::FindItem(std::string_view name) const {
    return FindItem(GetItemIndex(name));
}

int Inventory::GetItemIndex(std::string_view name) const {
    // If two items share a name, the one in the lower slot is found.
    const auto found = std::ranges::find_if(items, [&](const Ref<Item>& each) { return each->Name == name; });
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

AmmoStock Inventory::FindAmmunition(std::string_view name) const {
    return FirstOf(ammo, [&](const AmmoStock& each) { return each->data && each->data->Name == name; });
}

AmmoStock Inventory::FindAmmunition(const AmmoKind& kind) const {
    // This compares pointers: two kinds with equal names are told apart here, while the lookup by
    // name takes the first.
    return FirstOf(ammo, [&](const AmmoStock& each) { return each->data == kind; });
}

AmmoStock Inventory::FindAmmunition(const AmmoStock& stock) const {
    return FirstOf(ammo, [&](const AmmoStock& each) { return each == stock; });
}

void Inventory::AddAmmunition(AmmoStock stock) {
    ammo.push_back(std::move(stock));
}

void Inventory::AddAmmunition(AmmoStock stock, AmmoKind kind) {
    stock->data = std::move(kind);
    AddAmmunition(std::move(stock));
}

void Inventory::AddAmmunition(std::string_view name, int amount) {
    if (const AmmoStock stock = FindAmmunition(name))
        AddAmmunition(stock, amount);
    else
        Log::Error("Can't find ammo profile with the name {}.", name);
}

// As ints, 2,000,000,000 and 2,000,000,000 would overflow; as doubles they give 4,000,000,000
// exactly, before the conversion limits it. An empty or unlisted stock is left alone, so callers
// may pass on a failed lookup.
void Inventory::AddAmmunition(const AmmoStock& stock, int amount) {
    // The infinite maze's reward doubles a stock each time, so the sum saturates.
    if (FindAmmunition(stock))
        stock->amount = Math::TruncateToInt(static_cast<double>(stock->amount) + amount);
}

void Inventory::AddAmmunition(const AmmoKind& kind, int amount) {
    AddAmmunition(FindAmmunition(kind), amount);
}

} // namespace gloomers::Ferrox
