#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextLayout.h"

#include <string>

namespace gloomers {

/// A label. Its text may hold line breaks and `<color=...>` tags, and runs over the rectangle unless its style
/// wraps or shrinks it.
class Text : public Graphic {
public:
    std::string text;
    TextStyle style;

    /// The text as it is set in the present rectangle.
    const TextLayout& Layout();

    void Paint(Painter& painter, const RectTransform& rect) override;

private:
    TextLayout layout;
};

} // namespace gloomers
