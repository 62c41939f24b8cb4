#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace gloomers {

class ScrollView;
class SnapScroller;

/// An element of the carousel.
class SkinElement : public Component {
public:
    Vec3 targetScale{0.75f}; ///< While it is not the focused one.

    void SmallScale() { ScaleTo(targetScale); }
    void NormalScale() { ScaleTo(Vec3(1)); }

private:
    void ScaleTo(Vec3 scale);

    Vec3 wantedScale{1};
    Tween scaling;
};

/// On a snapping scroll view: shows the focused SkinElement full size while the view rests, and the others small.
class ScrollHideStat : public Component, public DragHandler {
public:
    Ref<SnapScroller> _Scroller;
    Ref<ScrollView> _Scroll;

    void OnStart() override;
    void OnUpdate() override;
    void OnBeginDrag(const PointerEvent& event) override;

private:
    void ShowStat();

    int IndexMain = 0;
};

} // namespace gloomers
