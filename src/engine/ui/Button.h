#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace gloomers {

class Button : public Selectable {
public:
    Event<> onClick;

    /// A click from code. Does nothing while the button is hidden or not interactable.
    void Press();

    void OnPointerClick(const PointerEvent&) override { Press(); }
};

} // namespace gloomers
