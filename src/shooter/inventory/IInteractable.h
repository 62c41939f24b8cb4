#pragma once

#include "shooter/inventory/AmmoProfile.h"

#include <string>

namespace gloomers {
class Transform;
} // namespace gloomers

namespace gloomers::Ferrox {

class InteractablesManager;

/// Something that the player can use. An implementer is a component on an object that has a collider.
class IInteractable {
public:
    virtual ~IInteractable() = default;

    virtual void Interact(InteractablesManager& source) = 0;
    /// Takes it as rounds of `kind`. Throws std::logic_error unless it is a pickup.
    virtual void Interact(InteractablesManager& source, const AmmoKind& kind);
    /// What a prompt would show.
    virtual std::string GetInteractionName() const = 0;

    Transform& transform() const;
};

} // namespace gloomers::Ferrox
