#pragma once

#include "engine/core/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ShapeStyle.h"

namespace gloomers {

struct UiMesh;

enum class FillMethod {
    None,
    Horizontal, ///< From the left.
    Vertical,   ///< From the bottom.
    Radial      ///< Clockwise from the top.
};

/// A sprite, or without one a box in `shape`.
class Image : public Graphic {
public:
    Sprite sprite;
    /// Fits the sprite inside the rectangle, undistorted.
    bool preserveAspect = false;
    /// Left, bottom, right and top margins of the sprite, in its pixels, that keep their size when it is stretched.
    Vec4 sliceBorder{0};
    ShapeStyle shape;

    FillMethod fillMethod = FillMethod::None;
    /// The share that is shown; anything outside 0 to 1 counts as the nearer end.
    float fillAmount = 1;

    void Paint(Painter& painter, const RectTransform& rect) override;

private:
    void AddSprite(UiMesh& mesh, const Rect& box) const;
    Rect SpriteBox(const Rect& box) const;
    /// The part of the box that a straight fill shows.
    Rect FilledPart(const Rect& box) const;
};

} // namespace gloomers
