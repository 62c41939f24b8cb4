#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "shooter/audio/Audio.h"
#include "shooter/inventory/IInteractable.h"

#include <string>

namespace gloomers::Ferrox {

class Firearm;
class FirearmAttachmentsManager;
class Inventory;

enum class PickableType { Item, Ammo };

/// A weapon or ammunition lying in the level. It can be taken once each time that it is shown.
class Pickupable : public Component, public IInteractable {
public:
    PickableType type = PickableType::Item;
    Template item;
    AmmoKind ammoProfile;
    SharedAudioProfile interactSound;
    std::string interactionName = "Take";
    std::string displayName = "Item";
    /// The rounds given, or those in the magazine of the gun given.
    int ammoAmount = 30;
    /// The attachments that the gun gets.
    Ref<FirearmAttachmentsManager> firearmAttachmentsManager;

    void Interact(InteractablesManager& source) override;
    void Interact(InteractablesManager& source, const AmmoKind& kind) override;
    std::string GetInteractionName() const override;
    /// Takes over the gun's attachments and the rounds in its magazine.
    void OnFirearmDropped(const Firearm& firearm);

    void OnEnable() override { taken = false; }
    void OnStart() override;

private:
    /// Plays the sound and the animation of taking it. False when it has been taken already.
    bool Take(InteractablesManager& source);
    Routine GiveItem(Ref<Inventory> inventory);
    void ReturnToPool();

    bool taken = false;
};

} // namespace gloomers::Ferrox
