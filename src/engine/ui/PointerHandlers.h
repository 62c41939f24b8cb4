#pragma once

#include "engine/core/Math.h"

namespace gloomers {

/// Positions are in pixels from the bottom left.
struct PointerEvent {
    /// The finger's id, which it keeps until it is lifted.
    int pointerId = 0;
    Vec2 position{0};
    /// Since this pointer's last event.
    Vec2 delta{0};
    Vec2 pressPosition{0};
};

// A component hears of pointers by also deriving from these. Each kind of notice goes to the nearest object on or
// above the graphic that was hit that has an enabled handler of that kind, and there to all such handlers.

/// The object that a pointer goes down on keeps it until it is lifted.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Always follows a down: also when a drag handler above takes the pointer over, or the object is hidden.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the up, when the pointer was lifted over the same object.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    /// Whether a drag begins only after a few pixels, so that a shaky tap stays a tap.
    virtual bool UsesDragThreshold() const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

/// A finger enters when it goes down on the object or slides onto it, and leaves after its click.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

class WheelHandler {
public:
    /// In notches of the mouse wheel; y is positive away from the user.
    virtual void OnWheel(Vec2 notches) = 0;

protected:
    ~WheelHandler() = default;
};

} // namespace gloomers
