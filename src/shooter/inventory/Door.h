#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "shooter/inventory/IInteractable.h"

namespace gloomers::Ferrox {

/// A hinged door that swings away from whoever opens it. Closed, its right axis is its leaf's normal.
class Door : public Component, public IInteractable {
public:
    std::string interactionName = "Open/Close";
    std::string InteractionKey = "F";
    Ref<Transform> pivot;
    Vec3 openRotation{0, 90, 0};
    float roughness = 10; ///< The rate of the swing.
    bool isOpen = false;

    using IInteractable::Interact;
    void Interact(InteractablesManager& source) override;
    std::string GetInteractionName() const override { return interactionName; }
    const std::string& GetInteractionKey() const { return InteractionKey; }

    void OnStart() override;
    void OnUpdate() override;

private:
    Vec3 defaultRotation{0};
    Vec3 targetRotation{0};
};

} // namespace gloomers::Ferrox
