/*
 * Draws a single quad over the object's local rectangle, mapping `uvRect` onto it and colouring it
 * with `color`.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/draw/Painter.h"

namespace gloomers {

void RawImage::Paint(Painter& painter, const RectTransform& rect) {
    UiMesh mesh;
    mesh.AddRect(rect.LocalRect().min, rect.LocalRect().max, uvRect.min, uvRect.max, color);
    painter.DrawMesh(mesh, texture);
}

} // namespace gloomers
