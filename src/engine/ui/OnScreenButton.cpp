#include "engine/ui/OnScreenButton.h"

#include "engine/input/Input.h"

namespace gloomers {

void OnScreenButton::OnPointerDown(const PointerEvent&) {
    ++fingers;
    Input::Current().SetOnScreen(control, true);
}

void OnScreenButton::OnPointerUp(const PointerEvent&) {
    if (fingers > 0)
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
