#include "engine/ui/text/Font.h"

#include <ft2build.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include "engine/scene/World.h"
#include "engine/storage/Assets.h"

namespace gloomers {
namespace {

constexpr int PixelsPerEm = 64;
constexpr int FieldReachPixels = static_cast<int>(Font::FieldReach * PixelsPerEm);
constexpr int AtlasSize = 1024;

constexpr std::array FontFiles{"fonts/Play-Regular.ttf", "fonts/Play-Bold.ttf", "fonts/BebasNeue-Bold.otf"};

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
    if (!font)
        font = std::make_unique<Font>(Assets::Path(FontFiles.at(index)).string());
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
    const auto [entry, isNew] = pictures.try_emplace(character);
    if (isNew)
        entry->second = Rasterise(character);
    return entry->second;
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
