#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <string>

namespace gloomers::Ferrox {

class ActorManager;
class CharacterManager;
class IDamageableGroup;
class Inventory;

/// A combatant's identity. The one with a character manager is the player.
class Actor : public Component {
public:
    std::string Name;
    /// The spawner that made it.
    Ref<Ferrox::ActorManager> ActorManager;
    Ref<CharacterManager> characterManager;
    Ref<Ferrox::Inventory> Inventory;
    /// A shot or an explosion of this actor has killed: the victim, and the part that was hit.
    Event<Ref<Actor>, IDamageableGroup&> OnKill;

    bool isLocallyMine() const;

    void OnCreate() override;
};

} // namespace gloomers::Ferrox
