#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <functional>
#include <string>

namespace gloomers {
class Animator;
class MeshRenderer;
} // namespace gloomers

namespace gloomers::Ferrox {

class Actor;
class CharacterManager;
class Inventory;

/// The base of everything that the player carries.
class Item : public Component {
public:
    std::string Name;
    Ref<Ferrox::Inventory> Inventory;
    Ref<gloomers::Animator> Animator;
    /// The pickup that stands for the item on the ground.
    Template Replacement;
    Ref<Ferrox::Actor> Actor;
    Ref<CharacterManager> characterManager;
    std::function<void()> onDropped;
    /// The hands, which wear the selected skin.
    Ref<MeshRenderer> skinnedMeshRenderer;

    /// Takes the item out of its inventory and destroys it. Nothing is left on the ground.
    void Drop();
    /// Gives the hands the texture of the player's selected human skin.
    void WearSelectedSkin() const;

protected:
    /// Finds the inventory, the animator and the actor.
    virtual void FindCompanions();
};

} // namespace gloomers::Ferrox
