#pragma once

#include "engine/core/Rect.h"

#include <functional>

namespace gloomers {

class Canvas;
class Graphic;
class RectTransform;

/// A shown graphic, with what it inherits from the objects above it.
struct ShownGraphic {
    Graphic& graphic;
    const RectTransform& rect;
    /// From its own space to the screen (to the world, on a world canvas), with the press feedback of its control.
    Mat4 matrix;
    /// In pixels.
    Rect clip;
    /// Multiplies its colours.
    Vec4 tint;
    bool blocksRaycasts;
};

using GraphicVisitor = std::function<void(const ShownGraphic&)>;

/// Visits what one canvas shows, back to front, without the canvases inside it.
void ForEachShownGraphic(const Canvas& canvas, const GraphicVisitor& visit);

} // namespace gloomers
