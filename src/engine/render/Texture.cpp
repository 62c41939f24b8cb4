/*
 * Loads, measures and encodes pictures, and gives textures their identity. A texture either names
 * an asset by its path or shares a canvas of pixels made at run time, and the methods that ask for
 * its size or existence look at the canvas first. Bitmaps keep their bottom row first while PNG
 * files start at the top, so rows are turned over on loading and on encoding.
 */
#include "engine/render/Texture.h"

#include "engine/render/PreparedTexture.h"
#include "engine/scene/World.h"
#include "engine/storage/Assets.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

namespace gloomers {
namespace {

struct Size {
    int width = 0;
    int height = 0;
};

/// The sizes of the assets that have been measured, by id.
struct MeasuredTextures {
    std::unordered_map<int, Size> sizes;
};

/// FNV-1a, cut to a positive number. Save files hold these, so the sum must never change.
int IdOfPath(const std::string& path) {
    std::uint32_t hash = 2166136261u;
    // The cast keeps bytes above 127 from being sign-extended where char is signed, which would
    // change the ids.
    for (const char letter : path)
        hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    // The shift leaves 31 bits, which fit a positive int. A result of 0 becomes 1, since 0 stands
    // for no path.
    return std::max(static_cast<int>(hash >> 1), 1);
}

Size SizeOf(const Texture& texture) {
    if (const auto& canvas = texture.RunTimePixels())
        return {canvas->bitmap.width, canvas->bitmap.height};
    if (!texture)
        return {};
    // A new entry starts at zero, which means not yet measured. A missing file leaves it so, and
    // the next call tries again.
    Size& size = World::Current().Slot<MeasuredTextures>().sizes[texture.Id()];
    if (size.width == 0 && !stbi_info(texture.File().c_str(), &size.width, &size.height, nullptr))
        throw AssetError(texture.Path() + ".png: the picture is missing or broken");
    return size;
}

/// Turns rows that start at the top into rows that start at the bottom, or back.
void CopyUpsideDown(const std::uint8_t* from, Bitmap& to) {
    const auto rowBytes = static_cast<std::size_t>(to.width) * to.Channels();
    // With a height of 3, the first source row lands at y = 2 and the last at y = 0.
    for (int y = to.height - 1; y >= 0; --y, from += rowBytes)
        std::copy_n(from, rowBytes, to.At(0, y));
}

} // namespace

Bitmap::Bitmap(int width, int height, PixelFormat format) : width(width), height(height), format(format) {
    if (width < 0 || height < 0)
        throw std::invalid_argument("A picture cannot have a negative size");
    // The offset of the row just past the last one is the size of the whole picture.
    bytes.resize(Offset(0, height));
}

Bitmap Bitmap::LoadPng(const std::string& file) {
    Size size;
    // Asks for four channels whatever the file holds. The pointer frees the pixels even when the
    // bitmap's constructor throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load(file.c_str(), &size.width, &size.height, nullptr, STBI_rgb_alpha), stbi_image_free);
    if (!pixels)
        throw AssetError(file + ": the picture is missing or broken");
    Bitmap bitmap(size.width, size.height);
    CopyUpsideDown(pixels.get(), bitmap);
    return bitmap;
}

std::string Bitmap::Png() const {
    Bitmap topDown(width, height, format);
    CopyUpsideDown(bytes.data(), topDown);
    std::string png;
    // The encoder may deliver the file in several pieces, so each is appended. Without captures
    // the lambda can serve as a C callback.
    const auto add = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    if (stbi_write_png_to_func(add, &png, width, height, Channels(), topDown.bytes.data(), 0) == 0)
        return {};
    return png;
}

// The id is computed from the member, as the argument has been moved from by then; `path` must
// therefore be declared before `id`.
Texture::Texture(std::string assetPath) : path(std::move(assetPath)), id(path.empty() ? 0 : IdOfPath(path)) {}

// Copies of this texture share the canvas, so a write through one shows in all.
Texture::Texture(Bitmap bitmap) : canvas(std::make_shared<Canvas>(Canvas{std::move(bitmap)})) {}

Texture Texture::Create(int width, int height, PixelFormat format) {
    return Texture(Bitmap(width, height, format));
}

void Texture::Write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels) const {
    if (!canvas)
        throw std::logic_error("Only a run-time texture can be written to");
    Bitmap& bitmap = canvas->bitmap;
    const auto rowBytes = static_cast<std::size_t>(width) * bitmap.Channels();
    // In 64 bits: a corner near the largest int must not wrap round to a small sum.
    const bool inside = std::min({x, y, width, height}) >= 0 && std::int64_t{x} + width <= bitmap.width &&
                        std::int64_t{y} + height <= bitmap.height;
    // `inside` is tested first, since a negative width or height makes the byte count meaningless.
    // Surplus pixels are ignored.
    if (!inside || pixels.size() < rowBytes * static_cast<std::size_t>(height))
        throw std::out_of_range("The pixels do not fit the texture");
    for (int row = 0; row < height; ++row)
        std::copy_n(pixels.data() + rowBytes * static_cast<std::size_t>(row), rowBytes, bitmap.At(x, y + row));
    // Lets a holder of an earlier version number notice that the pixels have changed.
    ++canvas->version;
}

std::string Texture::File() const {
    return Assets::Path(path + ".png").string();
}

std::string Texture::PreparedFile() const {
    return Assets::Path(path + std::string(PreparedTexture::Extension)).string();
}

int Texture::Width() const {
    return SizeOf(*this).width;
}

int Texture::Height() const {
    return SizeOf(*this).height;
}

bool Texture::Exists() const {
    return canvas || (id != 0 && Assets::Exists(path + ".png"));
}

} // namespace gloomers
