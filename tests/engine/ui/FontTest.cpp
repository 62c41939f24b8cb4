#include "engine/ui/text/Font.h"

#include "engine/storage/Assets.h"
#include "support/WorldFixture.h"

#include <array>
#include <climits>
#include <cmath>
#include <cstring>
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

    // The glyphs that the build saved are taken, and are those that the game would rasterise.
    Font& bundled = Font::Get(FontFace::Bold);
    EXPECT_FALSE(log.Contains("rasterised as they are needed"));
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

TEST_F(FontGlyphs, CraftedGlyphsAreRefusedAndTheFontRasterisesItsOwn) {
    const std::string file = Assets::Path("fonts/Play-Bold.ttf").string();
    // What follows the face's identity: the shelf's corner and height, the glyphs, and the atlas's rows.
    const std::size_t shelf = Font(file).SavedGlyphs().size() - 3 * sizeof(int) - 2 * sizeof(std::uint64_t);
    Font rasterised(file);
    rasterised.Picture(U'A');
    const std::string saved = rasterised.SavedGlyphs();
    const std::size_t glyph = shelf + 3 * sizeof(int) + sizeof(std::uint64_t) + sizeof(char32_t);
    const auto craft = [&](std::size_t at, const auto& value) {
        std::string bytes = saved;
        std::memcpy(bytes.data() + at, &value, sizeof(value));
        return bytes;
    };
    const std::pair<const char*, std::string> crafted[] = {
        {"a shelf near the largest int", craft(shelf + sizeof(int), std::array{INT_MAX - 10, 100})},
        {"a shelf beyond the atlas", craft(shelf, std::array{INT_MAX, 0, 0})},
        {"a glyph near the largest int", craft(glyph, std::array{2.1e9f, 2.1e9f, 2.2e9f, 2.2e9f})},
        {"a glyph that is no number", craft(glyph + 4 * sizeof(float), std::array{std::nanf(""), 0.0f})},
        {"fewer rows than the shelves reach", craft(shelf + sizeof(int), std::array{0, 0})},
    };
    for (const auto& [what, bytes] : crafted) {
        SCOPED_TRACE(what);
        Font font(file);
        EXPECT_THROW(font.TakeGlyphs(bytes), std::runtime_error);
        EXPECT_EQ(Drawn(font, U'A'), Drawn(rasterised, U'A'));
        EXPECT_EQ(Drawn(font, U'W'), Drawn(rasterised, U'W'));
    }
}

TEST(TextureWrite, ARectangleNearTheLargestIntIsRefused) {
    const Texture texture = Texture::Create(8, 8, PixelFormat::Single);
    const std::vector<std::uint8_t> pixels(64);
    for (const auto& [x, y, width, height] : {std::array{0, INT_MAX - 2, 4, 4}, std::array{INT_MAX - 2, 0, 4, 4},
                                              std::array{4, 4, INT_MAX, 1}, std::array{0, -1, 1, 1}})
        EXPECT_THROW(texture.Write(x, y, width, height, pixels), std::out_of_range) << x << " " << y;
    texture.Write(4, 4, 4, 4, pixels);
}

} // namespace
} // namespace gloomers
