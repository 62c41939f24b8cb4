#pragma once

#include "engine/ui/draw/UiMesh.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextLayout.h"

namespace gloomers {

/// How far below one half the distance field is at the outer edge of the style's outline.
inline float OutlineDepth(const TextStyle& style) {
    constexpr float deepest = 0.42f;
    return Math::Clamp(style.outlineWidth / (2 * Font::FieldReach), 0, deepest);
}

/// Calls `quad(picture, min, max, color)` for each glyph that shows. A tag's colour takes the alpha of `color`.
template <class Quad>
void ForEachGlyphQuad(const TextLayout& layout, Color color, Quad quad) {
    Font& font = Font::Get(layout.Style().font);
    for (const PlacedGlyph& glyph : layout.Glyphs()) {
        const GlyphPicture& picture = font.Picture(glyph.character.code);
        if (picture.IsBlank())
            continue;
        const std::optional<Color>& tagged = glyph.character.color;
        quad(picture, glyph.origin + picture.min * layout.FontSize(), glyph.origin + picture.max * layout.FontSize(),
             tagged ? tagged->WithAlpha(tagged->a * color.a) : color);
    }
}

} // namespace gloomers
