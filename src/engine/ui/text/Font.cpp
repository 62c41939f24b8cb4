#include "engine/ui/text/Font.h"

#include <ft2build.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/storage/Assets.h"
#include "engine/storage/CacheFiles.h"
#include "engine/storage/Disk.h"

namespace gloomers {
namespace {

constexpr int PixelsPerEm = 64;
constexpr int FieldReachPixels = static_cast<int>(Font::FieldReach * PixelsPerEm);
constexpr int AtlasSize = 1024;
/// The largest glyph file that is read: a full atlas, and far more glyphs than a face has. The bundled ones are about
/// 0.5 MB.
constexpr std::uintmax_t MostGlyphBytes = std::uintmax_t{4} << 20U;
/// How far from the pen a saved glyph may reach, in ems: well beyond any real glyph.
constexpr float LargestGlyph = 4;
/// How far a saved glyph's size in the atlas may stray from its size around the pen, in texels: rounding only.
constexpr float GlyphSizeSlack = 0.01f;
/// The characters that the build saves of every face, and that a saved file must therefore hold.
constexpr char32_t FirstSavedCharacter = U' ';
constexpr char32_t LastSavedCharacter = U'~';

constexpr std::array FontFiles{"fonts/Play-Regular.ttf", "fonts/Play-Bold.ttf", "fonts/BebasNeue-Bold.otf"};
/// Beside each font file, what the build rasterised of it.
constexpr std::string_view SavedGlyphsExtension = ".glyphs";
/// Raise it whenever the rasterising or what is saved of it changes.
constexpr std::uint32_t SavedGlyphsFormat = 1;

struct LoadedFonts {
    std::array<std::unique_ptr<Font>, FontFiles.size()> byFace;
};

} // namespace

struct Font::Face {
    FT_Library library = nullptr;
    FT_Face handle = nullptr;

    ~Face() { FT_Done_FreeType(library); }

    /// The glyph in font units, or null.
    const FT_Glyph_Metrics* Measure(char32_t character) const {
        return FT_Load_Char(handle, character, FT_LOAD_NO_SCALE) == 0 ? &handle->glyph->metrics : nullptr;
    }
    float ToEms(FT_Pos units) const { return static_cast<float>(units) / handle->units_per_EM; }
};

Font& Font::Get(FontFace face) {
    const auto index = static_cast<std::size_t>(face);
    std::unique_ptr<Font>& font = World::Current().Slot<LoadedFonts>().byFace.at(index);
    if (!font) {
        font = std::make_unique<Font>(Assets::Path(FontFiles.at(index)).string());
        const std::string saved = FontFiles.at(index) + std::string(SavedGlyphsExtension);
        try {
            // Read as any outside file: only a regular one, not blocking, of at most the whole atlas and its glyphs.
            if (Assets::Exists(saved))
                font->TakeGlyphs(ReadRegularFile(Assets::Path(saved), MostGlyphBytes));
        } catch (const std::exception& error) {
            Log::Warning("{}: {}; its glyphs are rasterised as they are needed", saved, error.what());
        }
    }
    return *font;
}

Font::Font(const std::string& file) : face(std::make_unique<Face>()) {
    if (FT_Init_FreeType(&face->library) != 0 || FT_New_Face(face->library, file.c_str(), 0, &face->handle) != 0)
        throw std::runtime_error(file + ": cannot be read as a font");
    FT_Property_Set(face->library, "bsdf", "spread", &FieldReachPixels);
    FT_Set_Pixel_Sizes(face->handle, 0, PixelsPerEm);
    if (const FT_Glyph_Metrics* capital = face->Measure(U'H'))
        capHeight = face->ToEms(capital->horiBearingY);
}

Font::~Font() = default;

float Font::Advance(char32_t character) {
    const auto [entry, isNew] = advances.try_emplace(character, 0.0f);
    if (isNew && character >= U' ')
        if (const FT_Glyph_Metrics* metrics = face->Measure(character))
            entry->second = face->ToEms(metrics->horiAdvance);
    return entry->second;
}

const GlyphPicture& Font::Picture(char32_t character) {
    if (const auto found = pictures.find(character); found != pictures.end())
        return found->second;
    if (atlasIsSaved)
        StartOwnAtlas();
    const GlyphPicture picture = Rasterise(character);
    return pictures.emplace(character, picture).first->second;
}

void Font::StartOwnAtlas() {
    // The saved glyphs go with their atlas, whose free room is only what the file says it is; those that are drawn
    // again are rasterised anew, once each.
    pictures.clear();
    atlas = {};
    shelfX = shelfY = shelfHeight = 0;
    atlasIsSaved = false;
}

namespace {

/// What tells the face from another, or from another version of itself.
void WriteIdentity(CacheFiles::Writer& out, const FT_FaceRec& face) {
    out.Value(SavedGlyphsFormat);
    out.Value(PixelsPerEm);
    out.Value(FieldReachPixels);
    out.Value(AtlasSize);
    out.Value(static_cast<std::int64_t>(face.num_glyphs));
    out.Value(static_cast<std::int64_t>(face.units_per_EM));
    out.Value(static_cast<std::int64_t>(face.ascender));
    out.Value(static_cast<std::int64_t>(face.descender));
    out.Text(face.family_name ? face.family_name : "");
    out.Text(face.style_name ? face.style_name : "");
}

} // namespace

std::string Font::SavedGlyphs() const {
    CacheFiles::Writer out;
    WriteIdentity(out, *face->handle);
    out.Value(shelfX);
    out.Value(shelfY);
    out.Value(shelfHeight);
    out.Value(pictures.size());
    for (const auto& [character, picture] : pictures) {
        out.Value(character);
        out.Value(picture);
    }
    // Only the rows that hold glyphs; the rest of the atlas is empty.
    const auto rows = static_cast<std::size_t>(std::min(shelfY + shelfHeight, AtlasSize));
    if (atlas)
        out.Array(std::span(atlas.RunTimePixels()->bitmap.bytes).first(rows * AtlasSize));
    else
        out.Array(std::span<const std::uint8_t>());
    return std::move(out.bytes);
}

void Font::TakeGlyphs(std::string_view saved) {
    if (!pictures.empty())
        throw std::runtime_error("the font has rasterised glyphs of its own already");
    CacheFiles::Writer identity;
    WriteIdentity(identity, *face->handle);
    if (!saved.starts_with(identity.bytes))
        throw std::runtime_error("the glyphs were made of another font, or by another build");
    try {
        CacheFiles::Reader in(saved.substr(identity.bytes.size()));
        const auto x = in.Value<int>();
        const auto y = in.Value<int>();
        const auto height = in.Value<int>();
        const auto count = in.Value<std::size_t>();
        std::unordered_map<char32_t, GlyphPicture> taken;
        for (std::size_t i = 0; i < count; ++i) {
            const auto character = in.Value<char32_t>();
            const auto picture = in.Value<GlyphPicture>();
            // Written so that a NaN fails each test.
            const bool inAtlas = glm::all(glm::greaterThanEqual(picture.uvMin, Vec2(0))) &&
                                 glm::all(glm::lessThanEqual(picture.uvMin, picture.uvMax)) &&
                                 glm::all(glm::lessThanEqual(picture.uvMax, Vec2(1)));
            const bool nearThePen = glm::all(glm::lessThanEqual(glm::abs(picture.min), Vec2(LargestGlyph))) &&
                                    glm::all(glm::lessThanEqual(glm::abs(picture.max), Vec2(LargestGlyph)));
            // Its rectangle in the atlas is as large as the glyph: it reads no texels of another.
            const Vec2 texels = (picture.uvMax - picture.uvMin) * Vec2(AtlasSize);
            const bool ownSize = glm::all(glm::lessThanEqual(
                glm::abs(texels - (picture.max - picture.min) * Vec2(PixelsPerEm)), Vec2(GlyphSizeSlack)));
            if (!inAtlas || !nearThePen || !ownSize)
                throw std::runtime_error("a glyph lies outside the atlas");
            taken[character] = picture;
        }
        for (char32_t character = FirstSavedCharacter; character <= LastSavedCharacter; ++character)
            if (!taken.contains(character))
                throw std::runtime_error(fmt::format("the glyphs lack '{}'", static_cast<char>(character)));
        const std::vector<std::uint8_t> rows = in.Array<std::uint8_t>();
        // The shelf's corner and height are each at most the atlas's size, so their sum cannot overflow. The rows are
        // those that SavedGlyphs keeps: all that the shelves reach.
        const bool inside = std::min({x, y, height}) >= 0 && std::max({x, y, height}) <= AtlasSize;
        const bool fits = inside && y + height <= AtlasSize && rows.size() == std::size_t(y + height) * AtlasSize;
        if (!fits || !in.AtEnd())
            throw std::runtime_error("the atlas is damaged");
        // Each glyph's texels are among the rows that the file holds.
        const float heldRows = static_cast<float>(y + height) / AtlasSize;
        if (std::ranges::any_of(taken, [&](const auto& glyph) { return glyph.second.uvMax.y > heldRows; }))
            throw std::runtime_error("a glyph lies beyond the rows that the file holds");
        atlas = Texture::Create(AtlasSize, AtlasSize, PixelFormat::Single);
        atlas.Write(0, 0, AtlasSize, static_cast<int>(rows.size() / AtlasSize), rows);
        pictures = std::move(taken);
        shelfX = x;
        shelfY = y;
        shelfHeight = height;
        atlasIsSaved = true;
    } catch (const std::out_of_range&) {
        throw std::runtime_error("the glyphs are cut short");
    }
}

GlyphPicture Font::Rasterise(char32_t character) {
    // The field is made from a bitmap: FreeType's way from the outline is slower and trips over crossing contours.
    FT_GlyphSlotRec* const glyph = face->handle->glyph;
    if (FT_Load_Char(face->handle, character, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0 || glyph->bitmap.width == 0 ||
        FT_Render_Glyph(glyph, FT_RENDER_MODE_SDF) != 0)
        return {};

    const int width = static_cast<int>(glyph->bitmap.width);
    const int height = static_cast<int>(glyph->bitmap.rows);
    if (shelfX + width > AtlasSize) {
        shelfY += shelfHeight;
        shelfX = shelfHeight = 0;
    }
    if (shelfY + height > AtlasSize)
        return {};

    Bitmap field(width, height, PixelFormat::Single);
    for (int row = 0; row < height; ++row)
        std::copy_n(glyph->bitmap.buffer + static_cast<std::ptrdiff_t>(row) * glyph->bitmap.pitch, width,
                    field.At(0, height - 1 - row));
    if (!atlas)
        atlas = Texture::Create(AtlasSize, AtlasSize, PixelFormat::Single);
    atlas.Write(shelfX, shelfY, width, height, field.bytes);

    const Vec2 size(width, height);
    const Vec2 corner(glyph->bitmap_left, glyph->bitmap_top - height);
    const Vec2 inAtlas(shelfX, shelfY);
    shelfX += width + 1;
    shelfHeight = std::max(shelfHeight, height + 1);
    return {corner / Vec2(PixelsPerEm), (corner + size) / Vec2(PixelsPerEm), inAtlas / Vec2(AtlasSize),
            (inAtlas + size) / Vec2(AtlasSize)};
}

} // namespace gloomers
