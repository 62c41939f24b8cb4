/*
 * Ties an item to its surroundings: FindCompanions looks up the inventory and the others, and Drop
 * undoes the tie before destroying the object.
 */
#include "shooter/inventory/Item.h"

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "match/data/DataManager.h"
#include "shooter/damage/Actor.h"
#include "shooter/inventory/Inventory.h"
#include "shooter/util/ExtensionMethods.h"

namespace gloomers::Ferrox {

void Item::Drop() {
    if (Inventory) {
        Inventory->RemoveItem(this);
        // The removal has shifted the slots, so the last remaining item is shown. An empty list
        // leaves nothing to switch to.
        if (!Inventory->items.empty())
            Inventory->Switch(static_cast<int>(Inventory->items.size()) - 1);
    }
    // The callback runs once the item is off the list but before Destroy is called.
    if (onDropped)
        onDropped();
    Destroy(GetObject());
}

void Item::WearSelectedSkin() const {
    const auto data = DataManager::Existing();
    if (skinnedMeshRenderer && data && data->playerData.PlayerSelectedSkin)
        skinnedMeshRenderer->material->mainTexture = data->playerData.PlayerSelectedSkin->Txture;
}

void Item::FindCompanions() {
    Inventory = GetComponentInParent<Ferrox::Inventory>();
    Animator = GetComponentInChildren<gloomers::Animator>();
    Actor = SearchFor<Ferrox::Actor>(*this);
}

} // namespace gloomers::Ferrox
