/*
 * Keeps a placement and the Transform's local position in step, in both directions. `Arrange`
 * works out size and position from the placement and remembers what it wrote; `AdoptMove` takes a
 * differing Transform position as a move from outside and puts it into the placement. Changes run
 * down the tree, since arranging a parent refreshes its children.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/SceneObject.h"

namespace gloomers {
namespace {

/// The point of the parent's rectangle from which the placement's position counts.
Vec2 AnchorPoint(const Placement& placement, const Rect& parent) {
    // Stretched anchors are blended by the pivot: anchors 0 and 1 with a pivot of 0.5 give the
    // parent's middle.
    return parent.min + parent.Size() * glm::mix(placement.anchorMin, placement.anchorMax, placement.pivot);
}

} // namespace

RectTransform& RectTransform::Of(SceneObject& object) {
    RectTransform& rect = object.GetOrAddComponent<RectTransform>();
    rect.Refresh();
    return rect;
}

const Placement& RectTransform::GetPlacement() {
    Refresh();
    return placement;
}

void RectTransform::SetPlacement(const Placement& value) {
    placement = value;
    // A pending move of the Transform is dropped here, as the new position replaces it.
    Arrange();
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    placement.position = value;
    Arrange();
}

void RectTransform::SetSizeDelta(Vec2 value) {
    // Without this, arranging would overwrite a move made since the last refresh.
    AdoptMove();
    placement.size = value;
    Arrange();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    AdoptMove();
    placement.anchorMin = min;
    placement.anchorMax = max;
    Arrange();
}

void RectTransform::SetPivot(Vec2 value) {
    AdoptMove();
    placement.pivot = value;
    Arrange();
}

void RectTransform::SetSize(Vec2 value) {
    // In a parent 400 wide with anchors 0 and 1, a width of 300 is stored as -100.
    SetSizeDelta(value - ParentRect().Size() * (placement.anchorMax - placement.anchorMin));
}

Rect RectTransform::LocalRect() const {
    return Rect::FromSize(-size * placement.pivot, size);
}

Rect RectTransform::ScreenRect() const {
    const Rect local = LocalRect();
    Rect bounds{Vec2(Math::Infinity), Vec2(-Math::Infinity)};
    // Under rotation any corner can be the outermost, so two would not do.
    for (const Vec2& corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const Vec2 point = GetTransform().TransformPoint({corner, 0});
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    return GetTransform().InverseTransformPoint({screenPoint, 0});
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
    // The box comes first: a rectangle that is scaled to nothing would otherwise contain every point.
    return ScreenRect().Contains(screenPoint) && LocalRect().Contains(ScreenToLocal(screenPoint));
}

void RectTransform::Refresh() {
    // `AdoptMove` must run first: it needs the old `parentRect`, which `Arrange` replaces.
    if (AdoptMove() || ParentRect() != parentRect || GetTransform().Parent() != arrangedUnder)
        Arrange();
}

Rect RectTransform::ParentRect() const {
    const Transform* parent = GetTransform().Parent();
    const Ref<RectTransform> above = parent ? parent->GetComponent<RectTransform>() : nullptr;
    // A parent without a rectangle counts as an empty one.
    return above ? above->LocalRect() : Rect{};
}

bool RectTransform::AdoptMove() {
    const Vec2 position = GetTransform().LocalPosition();
    if (position == writtenPosition)
        return false;
    const bool sameParent = GetTransform().Parent() == arrangedUnder;
    // The old position was counted from the old `parentRect`, so a parent that was resized
    // meanwhile does not distort the offset. Under a new parent that rectangle means nothing.
    placement.position = position - AnchorPoint(placement, sameParent ? parentRect : ParentRect());
    return true;
}

void RectTransform::Arrange() {
    Transform& transform = GetTransform();
    arrangedUnder = transform.Parent();
    parentRect = ParentRect();
    size = parentRect.Size() * (placement.anchorMax - placement.anchorMin) + placement.size;
    writtenPosition = AnchorPoint(placement, parentRect) + placement.position;
    transform.SetLocalPosition({writtenPosition, transform.LocalPosition().z});

    // The children read this `size`, so they come last. A child whose parent rectangle is
    // unchanged and that has not moved stops the descent.
    for (const Transform* child : transform.Children())
        if (const Ref<RectTransform> rect = child->GetComponent<RectTransform>())
            rect->Refresh();
}

} // namespace gloomers
