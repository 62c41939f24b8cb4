/*
 * Keeps a value within its range and shows it through the fill amount and the handle's anchors. A
 * press acts as a drag at once, so the value jumps to the finger.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace gloomers {

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    if (value != before)
        onValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    // The clamp comes after the rounding, so rounding cannot carry the value past a bound.
    value = Math::Clamp(wholeNumbers ? std::round(newValue) : newValue, minValue, maxValue);
    const float share = Math::InverseLerp(minValue, maxValue, value);
    if (fill)
        fill->fillAmount = share;
    // Only the horizontal anchors move; the vertical ones are kept.
    if (handle)
        handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable())
        return;
    const RectTransform& rect = RectTransform::Of(GetObject());
    const Rect track = rect.LocalRect();
    const float share = Math::InverseLerp(track.min.x, track.max.x, rect.ScreenToLocal(event.position).x);
    SetValue(Math::Lerp(minValue, maxValue, share));
}

} // namespace gloomers
