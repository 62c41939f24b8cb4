/*
 * Turns one finger's drag into a direction of length 0 to 1. The first finger down owns the stick
 * until it lifts or Recenter is called; others are ignored.
 */
#include "engine/ui/Joystick.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace gloomers {

void Joystick::SetDirection(Vec2 value) {
    value = Math::ClampMagnitude(value, 1);
    // The handle follows the finger even inside the dead zone, where the direction stays zero.
    direction = glm::length(value) > deadZone ? value : Vec2(0);
    if (handle && background)
        handle->SetAnchoredPosition(value * background->Size().x / 2.0f);
}

void Joystick::Recenter() {
    finger.reset();
    SetDirection({});
    if (restPosition && background)
        background->SetAnchoredPosition(*restPosition);
    // Forgotten once used, so a later Recenter does not move the background again.
    restPosition.reset();
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    if (finger)
        return;
    finger = event.pointerId;
    if (floating) {
        restPosition = background->AnchoredPosition();
        // The background moves before OnDrag, which measures the finger's offset from it.
        background->GetTransform().SetPosition({event.position, 0});
    }
    OnDrag(event);
}

void Joystick::OnPointerUp(const PointerEvent& event) {
    if (finger == event.pointerId)
        Recenter();
}

void Joystick::OnDrag(const PointerEvent& event) {
    if (finger == event.pointerId)
        SetDirection(background->ScreenToLocal(event.position) / (background->Size().x / 2));
}

} // namespace gloomers
