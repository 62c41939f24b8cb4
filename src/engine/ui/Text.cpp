#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/draw/Painter.h"

namespace gloomers {

const TextLayout& Text::Layout() {
    layout.Update(text, style, GetRect().LocalRect());
    return layout;
}

void Text::Paint(Painter& painter, const RectTransform& rect) {
    layout.Update(text, style, rect.LocalRect());
    painter.DrawText(layout, color);
}

} // namespace gloomers
