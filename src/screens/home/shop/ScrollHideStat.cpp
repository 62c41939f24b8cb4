/*
 * Follows the snap scroller's focused index every frame and applies it to the child elements once
 * the view is still and not dragged. The start of a drag shrinks them all.
 */
#include "screens/home/shop/ScrollHideStat.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SnapScroller.h"

namespace gloomers {

void SkinElement::ScaleTo(Vec3 scale) {
    constexpr float Seconds = 0.5f;
    // ShowStat asks again on every frame at rest. Comparing with the wanted scale, not the current
    // one, lets a running tween finish instead of starting over.
    if (scale != wantedScale) {
        wantedScale = scale;
        scaling.Kill();
        scaling = Tweens::Scale(GetTransform(), scale, Seconds).SetEase(Ease::OutQuad);
    }
}

void ScrollHideStat::OnStart() {
    constexpr float SettleSeconds = 0.2f;
    Invoke("ShowStat", SettleSeconds, [this] { ShowStat(); });
}

void ScrollHideStat::OnUpdate() {
    IndexMain = _Scroller->FocusedIndex();
    constexpr float AtRest = 1e-10f; // squared speed
    const Vec2 velocity = _Scroll->Velocity();
    if (glm::dot(velocity, velocity) < AtRest && !_Scroll->IsDragging())
        ShowStat();
}

void ScrollHideStat::OnBeginDrag(const PointerEvent&) {
    for (const Ref<SkinElement>& element : GetComponentsInChildren<SkinElement>())
        element->SmallScale();
}

void ScrollHideStat::ShowStat() {
    // Counts the SkinElements in the order they are returned, which must match the scroller's
    // numbering.
    int index = 0;
    for (const Ref<SkinElement>& element : GetComponentsInChildren<SkinElement>())
        if (index++ == IndexMain)
            element->NormalScale();
        else
            element->SmallScale();
}

} // namespace gloomers
