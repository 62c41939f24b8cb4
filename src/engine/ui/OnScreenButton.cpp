/*
 * Counts the real fingers between down and up, and pairs each `SetOnScreen(control, true)` with
 * one false. Disabling gives back what is still held, so a late up finds zero and is ignored.
 */
#include "engine/ui/OnScreenButton.h"

#include "engine/input/Input.h"
#include "engine/ui/StandInFingers.h"

namespace gloomers {

void OnScreenButton::OnPointerDown(const PointerEvent& event) {
    if (event.pointerId >= StandInFingers::FirstId)
        return;
    ++fingers;
    Input::Current().SetOnScreen(control, true);
}

void OnScreenButton::OnPointerUp(const PointerEvent& event) {
    if (event.pointerId < StandInFingers::FirstId && fingers > 0)
        Release();
}

void OnScreenButton::OnDisable() {
    while (fingers > 0)
        Release();
}

void OnScreenButton::Release() {
    --fingers;
    Input::Current().SetOnScreen(control, false);
}

} // namespace gloomers
