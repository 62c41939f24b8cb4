#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

#include <optional>

namespace gloomers {

class RectTransform;

/// An on-screen stick, worked by one finger at a time anywhere on its object's graphics.
class Joystick : public Component, public PressHandler, public DragHandler {
public:
    /// The base, a child with its pivot in the middle. Half its width is full deflection.
    Ref<RectTransform> background;
    /// The knob, centred in the base.
    Ref<RectTransform> handle;
    /// The base jumps under the finger, and goes back when it is lifted.
    bool floating = false;
    /// Deflections up to this count as none.
    float deadZone = 0.08f;

    /// At most 1 long.
    Vec2 Direction() const { return direction; }
    float Horizontal() const { return direction.x; }
    float Vertical() const { return direction.y; }

    /// Deflects the stick from code. The value is cut to length 1.
    void SetDirection(Vec2 value);
    /// Lets go of the finger and centres the knob.
    void Recenter();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }
    void OnDrag(const PointerEvent& event) override;

    void OnDisable() override { Recenter(); }

private:
    Vec2 direction{0};
    std::optional<int> finger;
    std::optional<Vec2> restPosition;
};

} // namespace gloomers
