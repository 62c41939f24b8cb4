#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace gloomers {

class RectTransform;

/// A handle that slides along its object's rectangle. The value is 0 at the left or the bottom, and 1 at the other end.
class Scrollbar : public Selectable, public DragHandler {
public:
    bool vertical = false;
    /// Stretched over its share of its parent.
    Ref<RectTransform> handle;
    Event<float> onValueChanged;

    float Value() const { return value; }
    void SetValue(float newValue);
    /// For the scroll view: shows its position and the share of the content that it sees, without a notice.
    void Show(float newValue, float newHandleShare);

    void OnPointerDown(const PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }
    void OnDrag(const PointerEvent& event) override;

private:
    float ShareAt(Vec2 screenPoint) const;

    float value = 0;
    float handleShare = 0.2f;
    /// From the handle's start to the finger, as a share of the bar.
    float grip = 0;
};

} // namespace gloomers
