#include "engine/ui/text/Font.h"

#include "engine/storage/Assets.h"
#include "support/WorldFixture.h"

#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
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

/// The font with every printable ASCII character rasterised, as the build saves it.
std::unique_ptr<Font> AsBuilt(const std::string& file) {
    auto font = std::make_unique<Font>(file);
    for (char32_t character = U' '; character <= U'~'; ++character)
        font->Picture(character);
    return font;
}

TEST_F(FontGlyphs, SavedGlyphsAreTakenAsTheyWereRasterised) {
    const std::string file = Assets::Path("fonts/Play-Bold.ttf").string();
    const std::unique_ptr<Font> first = AsBuilt(file);
    const std::string saved = first->SavedGlyphs();
    Font later(file);
    later.TakeGlyphs(saved);
    EXPECT_EQ(Drawn(later, U'A'), Drawn(*first, U'A'));
    EXPECT_EQ(later.Atlas().RunTimePixels()->bitmap.bytes, first->Atlas().RunTimePixels()->bitmap.bytes);
    // A character that the file lacks is rasterised into an atlas of the font's own, and so is every glyph after it.
    EXPECT_EQ(Drawn(later, U'\u00e9'), Drawn(*first, U'\u00e9'));
    EXPECT_EQ(Drawn(later, U'A'), Drawn(*first, U'A'));

    // The glyphs that the build saved are taken, and are those that the game would rasterise.
    Font& bundled = Font::Get(FontFace::Bold);
    EXPECT_FALSE(log.Contains("rasterised as they are needed"));
    for (const char32_t character : std::u32string_view(U"Ag Wq%"))
        EXPECT_EQ(Drawn(bundled, character), Drawn(*first, character)) << static_cast<char>(character);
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
    const std::unique_ptr<Font> rasterised = AsBuilt(file);
    const std::string saved = rasterised->SavedGlyphs();
    const std::size_t glyph = shelf + 3 * sizeof(int) + sizeof(std::uint64_t) + sizeof(char32_t);
    const auto craft = [&](std::size_t at, const auto& value) {
        std::string bytes = saved;
        std::memcpy(bytes.data() + at, &value, sizeof(value));
        return bytes;
    };
    // The saved glyphs, or `glyphs` in their place, on the shelf `top` of an atlas of that many rows.
    std::array<int, 3> corner{};
    std::memcpy(corner.data(), saved.data() + shelf, sizeof(corner));
    const std::size_t glyphsAt = shelf + sizeof(corner);
    const std::size_t glyphsEnd = saved.size() - sizeof(std::uint64_t) - std::size_t(corner[1] + corner[2]) * 1024;
    const std::string_view savedGlyphs = std::string_view(saved).substr(glyphsAt, glyphsEnd - glyphsAt);
    const auto shelved = [&](std::array<int, 3> top, std::string_view glyphs) {
        std::string bytes = saved.substr(0, shelf);
        const std::uint64_t rows = std::uint64_t(top[1] + top[2]) * 1024;
        bytes.append(reinterpret_cast<const char*>(top.data()), sizeof(top)).append(glyphs);
        bytes.append(reinterpret_cast<const char*>(&rows), sizeof(rows)).append(rows, '\0');
        return bytes;
    };
    const std::array FullAtlas{1024, 1000, 24};
    const std::pair<const char*, std::string> crafted[] = {
        {"a shelf near the largest int", craft(shelf + sizeof(int), std::array{INT_MAX - 10, 100})},
        {"a shelf beyond the atlas", craft(shelf, std::array{INT_MAX, 0, 0})},
        {"a glyph near the largest int", craft(glyph, std::array{2.1e9f, 2.1e9f, 2.2e9f, 2.2e9f})},
        {"a glyph that is no number", craft(glyph + 4 * sizeof(float), std::array{std::nanf(""), 0.0f})},
        {"a glyph stretched over its neighbours", craft(glyph + 6 * sizeof(float), 0.9f)},
        {"fewer rows than the shelves reach", craft(shelf + sizeof(int), std::array{0, 0})},
        {"glyphs beyond the rows held", shelved({0, 0, 1}, savedGlyphs)},
        {"a full atlas that holds no glyph", shelved(FullAtlas, std::string(sizeof(std::uint64_t), '\0'))},
    };
    for (const auto& [what, bytes] : crafted) {
        SCOPED_TRACE(what);
        Font font(file);
        EXPECT_THROW(font.TakeGlyphs(bytes), std::runtime_error);
        EXPECT_FALSE(font.Atlas());
        EXPECT_EQ(Drawn(font, U'A'), Drawn(*rasterised, U'A'));
        EXPECT_EQ(Drawn(font, U'W'), Drawn(*rasterised, U'W'));
    }

    // A file that holds every glyph that the build saves but says that its atlas is full is taken; what it lacks is
    // still drawn.
    Font font(file);
    font.TakeGlyphs(shelved(FullAtlas, savedGlyphs));
    ASSERT_TRUE(font.Atlas());
    EXPECT_EQ(Drawn(font, U'\u00e9'), Drawn(*rasterised, U'\u00e9'));
    EXPECT_EQ(Drawn(font, U'7'), Drawn(*rasterised, U'7'));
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
