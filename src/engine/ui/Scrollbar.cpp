/*
 * Turns a value from 0 to 1 and a handle share into the handle's anchors, and pointer positions
 * back into a value. Presses and drags end in SetValue, which raises the event only on a change;
 * Show does the same work silently.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/ui/RectTransform.h"

namespace gloomers {
namespace {

constexpr float SmallestHandleShare = 0.08f;

} // namespace

void Scrollbar::SetValue(float newValue) {
    const float before = value;
    Show(newValue, handleShare);
    if (value != before)
        onValueChanged.Raise(value);
}

void Scrollbar::Show(float newValue, float newHandleShare) {
    value = Math::Clamp01(newValue);
    handleShare = Math::Clamp(newHandleShare, SmallestHandleShare, 1);
    if (!handle)
        return;
    // The handle travels only over what it leaves free: with a share of 0.2 and a value of 0.5 it
    // spans 0.4 to 0.6 of the bar.
    const float start = value * (1 - handleShare);
    const float end = start + handleShare;
    handle->SetAnchors(vertical ? Vec2(0, start) : Vec2(start, 0), vertical ? Vec2(1, end) : Vec2(end, 1));
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    grip = ShareAt(event.position) - value * (1 - handleShare);
    if (grip >= 0 && grip <= handleShare)
        return;
    grip = handleShare / 2;
    OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    // A share of 1 leaves no travel and would divide by zero.
    if (IsInteractable() && handleShare < 1)
        SetValue((ShareAt(event.position) - grip) / (1 - handleShare));
}

float Scrollbar::ShareAt(Vec2 screenPoint) const {
    const RectTransform& rect = RectTransform::Of(GetObject());
    const int axis = vertical ? 1 : 0;
    return Math::InverseLerp(rect.LocalRect().min[axis], rect.LocalRect().max[axis],
                             rect.ScreenToLocal(screenPoint)[axis]);
}

} // namespace gloomers
