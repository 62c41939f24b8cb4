#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/PointerHandlers.h"

#include <optional>

namespace gloomers {

class RectTransform;
class Scrollbar;

/// Moves `content` inside its parent, the viewport, by drag, fling, wheel and scrollbar. Past an end the content
/// gives a little and springs back. The viewport wants a RectMask. Runs on real time.
class ScrollView : public LayoutController, public DragHandler, public WheelHandler {
public:
    Ref<RectTransform> content;
    bool vertical = false;
    /// Optional.
    Ref<Scrollbar> scrollbar;
    /// The share of a fling's speed that is left after a second.
    float decelerationRate = 0.05f;

    /// Canvas units a second; exactly zero at rest.
    Vec2 Velocity() const;
    void StopMovement();
    bool IsDragging() const { return dragPointer.has_value(); }
    bool IsGliding() const { return glideTarget.has_value(); }

    /// 0 shows the content's left or bottom end, 1 the other.
    float NormalizedPosition() const;
    /// Takes effect with the frame's layout, when the content has its size.
    void SetNormalizedPosition(float value);
    /// Eases the content until it has moved by `distance` along the axis.
    void GlideBy(float distance);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(Vec2 notches) override;
    void ApplyLayout() override;

    void OnEnable() override;
    void OnUpdate() override;

private:
    /// The content's positions along the axis at which its two ends meet the viewport's.
    struct Range {
        float atStart = 0;
        float atEnd = 0;

        float Clamp(float position) const;
    };

    int Axis() const { return vertical ? 1 : 0; }
    RectTransform& Viewport() const;
    Range GetRange() const;
    float Position() const;
    void SetPosition(float position);
    void Coast(float deltaTime);

    float speed = 0;
    std::optional<int> dragPointer;
    float dragOffset = 0;
    float previousPosition = 0;
    std::optional<float> glideTarget;
    std::optional<float> wantedNormalized;
    /// The scrollbar's value as last seen: another one was set from outside.
    float scrollbarValue = 0;
};

} // namespace gloomers
