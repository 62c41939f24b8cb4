#pragma once

#include "engine/input/Control.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace gloomers {

/// Holds a control down for the input actions while a finger is on this object.
///
/// A stand-in finger does not count. The actions hear its key directly, and its hold, which ends a frame later,
/// would bridge the gap between two quick clicks.
class OnScreenButton : public Component, public PressHandler {
public:
    explicit OnScreenButton(Control control) : control(control) {}

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDisable() override;

private:
    void Release();

    Control control;
    int fingers = 0;
};

} // namespace gloomers
