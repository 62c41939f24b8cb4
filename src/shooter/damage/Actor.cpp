/*
 * Looks up an actor's spawner, character manager and inventory on creation, and counts the actor
 * as local only while its character manager has a character.
 */
#include "shooter/damage/Actor.h"

#include "shooter/damage/ActorManager.h"
#include "shooter/inventory/Inventory.h"
#include "shooter/player/CharacterManager.h"
#include "shooter/util/ExtensionMethods.h"

namespace gloomers::Ferrox {

void Actor::OnCreate() {
    ActorManager = GetComponentInParent<Ferrox::ActorManager>();
    characterManager = GetComponent<CharacterManager>();
    Inventory = SearchFor<Ferrox::Inventory>(*this);
}

bool Actor::isLocallyMine() const {
    return characterManager && characterManager->character;
}

} // namespace gloomers::Ferrox
