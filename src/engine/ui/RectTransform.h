#pragma once

#include "engine/core/Rect.h"
#include "engine/scene/Component.h"
#include "engine/ui/Placement.h"

namespace gloomers {

/// Gives an object a rectangle that is anchored in its parent's, and keeps its Transform's local x and y at the
/// rectangle's pivot. Moving the Transform moves the rectangle too; scale and rotation are the Transform's alone.
/// Under a screen canvas, world positions are screen pixels from the bottom left.
class RectTransform : public Component {
public:
    /// The object's rectangle. One that fills the parent is added where there is none.
    static RectTransform& Of(SceneObject& object);

    const Placement& GetPlacement();
    void SetPlacement(const Placement& value);

    Vec2 AnchoredPosition() { return GetPlacement().position; }
    void SetAnchoredPosition(Vec2 value);
    /// The size less the distance between the anchors.
    Vec2 SizeDelta() const { return placement.size; }
    void SetSizeDelta(Vec2 value);
    Vec2 AnchorMin() const { return placement.anchorMin; }
    Vec2 AnchorMax() const { return placement.anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return placement.pivot; }
    void SetPivot(Vec2 value);

    Vec2 Size() const { return size; }
    /// Sets the size itself, whatever the anchors.
    void SetSize(Vec2 value);
    /// In the object's own space, whose origin is the pivot.
    Rect LocalRect() const;
    /// The upright box around the rectangle, in pixels.
    Rect ScreenRect() const;
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;

    /// Follows a change of the parent, of its size or of the Transform. The UI does this once a frame; the setters
    /// above take effect at once.
    void Refresh();

private:
    Rect ParentRect() const;
    /// Takes a move of the Transform into the placement, and tells whether there was one.
    bool AdoptMove();
    void Arrange();

    Placement placement;
    Vec2 size{0};
    /// What the last arranging went by, and what it wrote into the Transform.
    Rect parentRect;
    Vec2 writtenPosition{0};
    const Transform* arrangedUnder = nullptr;
};

} // namespace gloomers
