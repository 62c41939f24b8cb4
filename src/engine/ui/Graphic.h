#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace gloomers {

class Painter;
class RectTransform;

/// Base of what is drawn in a rectangle of a canvas.
class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    /// Whether the rectangle stops pointers, however clear the colour. They go to the nearest handler on or above it.
    bool raycastTarget = false;

    RectTransform& GetRect() const;

    void OnCreate() override { GetRect(); }
    /// Draws in the object's own space.
    virtual void Paint(Painter& painter, const RectTransform& rect) = 0;
};

} // namespace gloomers
