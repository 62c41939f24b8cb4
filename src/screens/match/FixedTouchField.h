#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace gloomers {

/// The look pad. It follows one finger by its id; another finger takes over by moving while that one rests.
class FixedTouchField : public Component, public PressHandler, public DragHandler {
public:
    /// How far the finger moved in this frame, in pixels.
    Vec2 TouchDist{0};
    bool Pressed = false;

    /// Makes this the finger to follow, without pressing the pad.
    void Follow(const PointerEvent& event);
    /// Turns the movement since the last call into `TouchDist`.
    void MoveOnTouchField();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }
    void OnDrag(const PointerEvent& event) override;
    void OnUpdate() override { MoveOnTouchField(); }
    void OnDisable() override;

private:
    int PointerId = 0;
    Vec2 PointerOld{0};
    /// Since the last frame's `TouchDist`.
    Vec2 travelled{0};
};

} // namespace gloomers
