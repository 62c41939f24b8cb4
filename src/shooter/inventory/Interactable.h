/*
 * Forwards a use to the handlers of OnInteract, so one class serves many objects; the manager that
 * triggered the use is not passed on.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "shooter/inventory/IInteractable.h"

namespace gloomers::Ferrox {

/// Anything usable whose effect the scene wires.
class Interactable : public Component, public IInteractable {
public:
    std::string interactionName = "Interact";
    std::string InteractionKey = "F";
    Event<> OnInteract;

    using IInteractable::Interact;
    // Without the using-declaration, this override would hide the overload that takes a kind.
    void Interact(InteractablesManager&) override { OnInteract.Raise(); }
    std::string GetInteractionName() const override { return interactionName; }
    const std::string& GetInteractionKey() const { return InteractionKey; }
};

} // namespace gloomers::Ferrox
