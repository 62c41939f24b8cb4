#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace gloomers {

class Image;
class RectTransform;

/// A value that is dragged along its object's rectangle, rising to the right.
class Slider : public Selectable, public DragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    /// Optional: its fill amount follows the value.
    Ref<Image> fill;
    /// Optional: its anchors travel across its parent.
    Ref<RectTransform> handle;
    Event<float> onValueChanged;

    float Value() const { return value; }
    /// Keeps the value within the range.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);

    void OnPointerDown(const PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }
    void OnDrag(const PointerEvent& event) override;

    void OnEnable() override { SetValueWithoutNotify(value); }

private:
    float value = 0;
};

} // namespace gloomers
