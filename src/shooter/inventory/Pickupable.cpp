/*
 * Gives its contents to the inventory of whoever takes it: ammunition at once, an item through a
 * routine that first waits a frame. Take guards both forms of Interact, so a second use during
 * that routine does nothing until OnEnable clears the flag. A gun's state passes through here:
 * OnFirearmDropped stores its attachments and rounds, and GiveItem hands them to the new gun.
 */
#include "shooter/inventory/Pickupable.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Pool.h"
#include "match/base/ConstantString.h"
#include "shooter/inventory/InteractablesManager.h"
#include "shooter/inventory/Inventory.h"
#include "shooter/util/ExtensionMethods.h"
#include "shooter/weapons/Firearm.h"
#include "shooter/weapons/FirearmAttachmentsManager.h"

#include <fmt/core.h>

namespace gloomers::Ferrox {
namespace {

constexpr float PickupFade = 0.1f;

} // namespace

void Pickupable::OnStart() {
    firearmAttachmentsManager = SearchFor<FirearmAttachmentsManager>(*this);
}

void Pickupable::Interact(InteractablesManager& source) {
    // The empty template is checked first, so such a pickup stays untaken and plays no sound.
    if ((type == PickableType::Item && !item) || !Take(source))
        return;
    if (type == PickableType::Item) {
        StartRoutine(GiveItem(source.Inventory));
        return;
    }
    source.Inventory->AddAmmunition(ammoProfile, ammoAmount);
    Destroy(GetObject());
}

void Pickupable::Interact(InteractablesManager& source, const AmmoKind& kind) {
    if (!Take(source))
        return;
    source.Inventory->AddAmmunition(kind, ammoAmount);
    ReturnToPool();
}

bool Pickupable::Take(InteractablesManager& source) {
    // The exchange returns the old value: false for the first taker, true for the next, who is
    // refused.
    if (std::exchange(taken, true))
        return false;
    if (interactSound)
        source.interactAudio.PlayOneShot(interactSound);
    const Ref<Item> shown = source.Inventory->FindItem(source.Inventory->currentItemIndex);
    if (shown && shown->Animator)
        shown->Animator->CrossFade("Pickup", PickupFade);
    return true;
}

Routine Pickupable::GiveItem(Ref<Inventory> inventory) {
    co_await NextFrame{};
    // With full slots, the shown item makes way: at a limit of 2 with A shown, [A, B] ends as [B,
    // C].
    const Ref<Item> added = inventory->IsFullSlots()
                                ? inventory->ReplaceItem(inventory->FindItem(inventory->currentItemIndex), item)
                                : inventory->CreateAndAddItem(item, false);
    if (const auto firearm = added.As<Firearm>()) {
        firearm->WearSelectedSkin();
        if (firearmAttachmentsManager && firearm->attachmentsManager)
            firearm->attachmentsManager->CopyFrom(*firearmAttachmentsManager);
        // By then the gun has started, and filled its magazine from its preset.
        co_await FixedStep{};
        // The handle is tested again because the gun may have been destroyed during the wait.
        if (firearm)
            firearm->reserve = ammoAmount;
    }
    // The pickup is given up last, since the routine reads its attachments and ammoAmount up to
    // here.
    ReturnToPool();
}

void Pickupable::ReturnToPool() {
    if (const auto pool = Pools::Get(ConstantString::POOLPICKUP))
        pool->Despawn(GetObject());
    else
        GetObject().SetActive(false);
}

std::string Pickupable::GetInteractionName() const {
    // With the default texts and amount, this gives "Take Item 30X - Ammo".
    if (type == PickableType::Ammo)
        return fmt::format("{} {} {}X - Ammo", interactionName, displayName, ammoAmount);
    return fmt::format("{} {} - Item", interactionName, displayName);
}

void Pickupable::OnFirearmDropped(const Firearm& firearm) {
    // Looked up here, so the copy does not depend on OnStart having run.
    firearmAttachmentsManager = GetComponent<FirearmAttachmentsManager>();
    if (firearmAttachmentsManager && firearm.attachmentsManager)
        firearmAttachmentsManager->CopyFrom(*firearm.attachmentsManager);
    ammoAmount = firearm.reserve;
}

} // namespace gloomers::Ferrox
