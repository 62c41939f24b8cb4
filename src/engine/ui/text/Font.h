#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/ui/text/TextStyle.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace gloomers {

/// Where a glyph's distance field lies: around the pen in ems, and in the font's atlas.
struct GlyphPicture {
    Vec2 min{0};
    Vec2 max{0};
    Vec2 uvMin{0};
    Vec2 uvMax{0};

    bool IsBlank() const { return max.x <= min.x; }
};

/// One typeface. Lengths are in ems. Measuring is cheap; a glyph is rasterised only when it is first drawn, as a
/// distance field that serves every size and outline.
class Font {
public:
    /// How far the field reaches to either side of a glyph's edge. Its values run from 0 (outside) to 1 (inside).
    static constexpr float FieldReach = 0.1875f;

    /// The current World's copy of one of the bundled faces.
    static Font& Get(FontFace face);

    /// Throws when the file is no font.
    explicit Font(const std::string& file);
    ~Font();

    float Advance(char32_t character);
    float CapHeight() const { return capHeight; }
    const GlyphPicture& Picture(char32_t character);
    const Texture& Atlas() const { return atlas; }

    /// The glyphs rasterised so far and the atlas that holds them. The build saves those of every printable ASCII
    /// character beside each bundled face, so that the game need not rasterise them.
    std::string SavedGlyphs() const;
    /// Starts with glyphs that SavedGlyphs gave for this same face, before any is rasterised. Throws
    /// std::runtime_error, changing nothing, for bytes that are not such glyphs, or that lack a printable ASCII
    /// character. The saved atlas serves only the glyphs that it holds: the first character that it lacks makes the
    /// font start an atlas of its own, into which every glyph drawn from then on is rasterised.
    void TakeGlyphs(std::string_view saved);

private:
    struct Face;

    GlyphPicture Rasterise(char32_t character);
    void StartOwnAtlas();

    std::unique_ptr<Face> face;
    float capHeight = 0;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<char32_t, GlyphPicture> pictures;
    Texture atlas;
    /// The atlas is filled in shelves, from the bottom left.
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
    /// The atlas and its glyphs came from a saved file, and take no more.
    bool atlasIsSaved = false;
};

} // namespace gloomers
