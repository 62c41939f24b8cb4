#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace gloomers {

class FixedTouchField;

/// Lets the finger on the fire button turn the view too, and ends the shooting lesson. The firing itself is an
/// on-screen control beside this component.
class ShootButton : public Component, public PressHandler, public DragHandler {
public:
    Ref<FixedTouchField> fixedTouch;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }
    void OnDrag(const PointerEvent& event) override;
};

} // namespace gloomers
