#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace gloomers {

/// Base of the controls. It needs a graphic that is a raycast target on or under its object.
class Selectable : public Component, public PressHandler, public HoverHandler {
public:
    /// Off: the control and all under it are dimmed, and it does nothing.
    bool interactable = true;
    /// How large the control is drawn while it is held. Its Transform is left alone.
    float pressedScale = 1;

    /// Also asks the canvas groups above.
    bool IsInteractable() const;
    bool IsPressed() const { return presses > 0; }
    /// How large it is drawn just now.
    float FeedbackScale() const { return feedbackScale; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    void OnUpdate() override;
    void OnDisable() override;

private:
    int presses = 0;
    int hovers = 0;
    float feedbackScale = 1;
};

} // namespace gloomers
