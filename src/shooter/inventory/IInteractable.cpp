/*
 * Supplies the interface's shared behaviour: refusal to be taken as ammunition, and access to the
 * implementer's transform.
 */
#include "shooter/inventory/IInteractable.h"

#include "engine/scene/Component.h"

#include <stdexcept>

namespace gloomers::Ferrox {

void IInteractable::Interact(InteractablesManager&, const AmmoKind&) {
    throw std::logic_error("taking this object as ammunition is not implemented");
}

Transform& IInteractable::transform() const {
    // A cast to a reference throws std::bad_cast if the object is no Component.
    return dynamic_cast<const Component&>(*this).GetTransform();
}

} // namespace gloomers::Ferrox
