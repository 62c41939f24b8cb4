#include "engine/ui/text/Font.h"

#include "engine/storage/Assets.h"
#include "support/WorldFixture.h"

#include <stdexcept>

namespace gloomers {
namespace {

using FontGlyphs = WorldFixture;

/// A glyph's place around the pen, and the distance field that the atlas holds of it.
std::string Drawn(Font& font, char32_t character) {
    const GlyphPicture& picture = font.Picture(character);
    const Bitmap& atlas = font.Atlas().RunTimePixels()->bitmap;
    std::string drawn = fmt::format("{} {} {} {}:", picture.min.x, picture.min.y, picture.max.x, picture.max.y);
    const glm::ivec2 from = glm::round(picture.uvMin * Vec2(atlas.width, atlas.height));
    const glm::ivec2 to = glm::round(picture.uvMax * Vec2(atlas.width, atlas.height));
    for (int y = from.y; y < to.y; ++y)
        drawn.append(reinterpret_cast<const char*>(atlas.At(from.x, y)), static_cast<std::size_t>(to.x - from.x));
    return drawn;
}

TEST_F(FontGlyphs, SavedGlyphsAreTakenAsTheyWereRasterised) {
    const std::string file = Assets::Path("fonts/Play-Bold.ttf").string();
    Font first(file);
    first.Picture(U'A');
    first.Picture(U'g');
    const std::string saved = first.SavedGlyphs();
    Font later(file);
    later.TakeGlyphs(saved);
    EXPECT_EQ(Drawn(later, U'A'), Drawn(first, U'A'));
    // The atlas goes on filling where the saved one stopped.
    EXPECT_EQ(Drawn(later, U'z'), Drawn(first, U'z'));
    EXPECT_EQ(later.Atlas().RunTimePixels()->bitmap.bytes, first.Atlas().RunTimePixels()->bitmap.bytes);

    // The glyphs that the build saved are those that the game would rasterise.
    Font& bundled = Font::Get(FontFace::Bold);
    for (const char32_t character : std::u32string_view(U"Ag Wq%"))
        EXPECT_EQ(Drawn(bundled, character), Drawn(first, character)) << static_cast<char>(character);
}

TEST_F(FontGlyphs, GlyphsOfAnotherFaceOrDamagedOnesChangeNothing) {
    Font regular(Assets::Path("fonts/Play-Regular.ttf").string());
    regular.Picture(U'A');
    const std::string saved = regular.SavedGlyphs();
    std::string flipped = saved;
    flipped[2] ^= 1;
    const std::string bold = Assets::Path("fonts/Play-Bold.ttf").string();
    Font expected(bold);
    for (const std::string& bad : {saved, flipped, saved.substr(0, saved.size() - 1), saved + "x", std::string()}) {
        Font font(bold);
        EXPECT_THROW(font.TakeGlyphs(bad), std::runtime_error) << bad.size();
        EXPECT_EQ(Drawn(font, U'A'), Drawn(expected, U'A'));
    }
}

} // namespace
} // namespace gloomers
