#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextLayout.h"

#include <string>

namespace gloomers {

struct ShownGraphic;

/// A label. Its text may hold line breaks and `<color=...>` tags, and runs over the rectangle unless its style
/// wraps or shrinks it.
class Text : public Graphic {
public:
    std::string text;
    TextStyle style;

    /// The text as it is set in the present rectangle.
    const TextLayout& Layout();
    /// Where its lines stand on the screen as it is shown there (`shown` is this text), cut to what is seen of it: they
    /// may lie well inside its rectangle or run over it.
    Rect InkOn(const ShownGraphic& shown);

    void Paint(Painter& painter, const RectTransform& rect) override;

private:
    TextLayout layout;
};

} // namespace gloomers
