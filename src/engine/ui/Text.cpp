/*
 * Keeps one layout and brings it up to date with the text, style and rectangle before it is
 * measured or painted.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/ShownGraphic.h"
#include "engine/ui/draw/Painter.h"

namespace gloomers {

const TextLayout& Text::Layout() {
    layout.Update(text, style, GetRect().LocalRect());
    return layout;
}

Rect Text::InkOn(const ShownGraphic& shown) {
    const TextLayout& lines = Layout();
    const Rect box = shown.rect.LocalRect();
    const Vec2 min = box.min + (box.Size() - lines.Size()) * lines.Style().alignment;
    const Vec2 a = Vec2(shown.matrix * Vec4(min, 0, 1));
    const Vec2 b = Vec2(shown.matrix * Vec4(min + lines.Size(), 0, 1));
    return Rect{glm::min(a, b), glm::max(a, b)}.Intersection(shown.clip);
}

void Text::Paint(Painter& painter, const RectTransform& rect) {
    layout.Update(text, style, rect.LocalRect());
    painter.DrawText(layout, color);
}

} // namespace gloomers
