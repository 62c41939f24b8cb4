#pragma once

#include "engine/core/Rect.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/TextStyle.h"

#include <string>
#include <vector>

namespace gloomers {

struct PlacedGlyph {
    RichCharacter character;
    /// The pen's place on the baseline.
    Vec2 origin{0};
};

/// A text broken into lines and aligned in a box. It remembers what it was set from, so updating it is cheap.
class TextLayout {
public:
    /// Sets the text anew unless nothing has changed, and tells whether it did.
    bool Update(const std::string& text, const TextStyle& style, const Rect& box);

    const std::vector<PlacedGlyph>& Glyphs() const { return glyphs; }
    /// After shrinking.
    float FontSize() const { return fontSize; }
    /// The longest line by the height of all lines.
    Vec2 Size() const { return size; }
    int LineCount() const { return lineCount; }
    const TextStyle& Style() const { return style; }

private:
    void Set();

    std::string text;
    TextStyle style;
    Rect box;

    std::vector<PlacedGlyph> glyphs;
    float fontSize = 0;
    Vec2 size{0};
    int lineCount = 0;
};

} // namespace gloomers
