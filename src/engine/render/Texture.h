#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace gloomers {

enum class PixelFormat {
    Rgba,  ///< Four bytes, colour not multiplied by alpha.
    Single ///< One byte, sampled as the red channel.
};

/// Rows of pixels, the bottom row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::Rgba;
    std::vector<std::uint8_t> bytes;

    Bitmap() = default;
    /// All bytes start at zero.
    Bitmap(int width, int height, PixelFormat format = PixelFormat::Rgba);

    /// Throws when the file is missing or is no PNG.
    static Bitmap LoadPng(const std::string& file);
    /// The bytes of a PNG file of the picture, for the caller to store; empty when it cannot be encoded.
    std::string Png() const;

    int Channels() const { return format == PixelFormat::Rgba ? 4 : 1; }
    std::uint8_t* At(int x, int y) { return bytes.data() + Offset(x, y); }
    const std::uint8_t* At(int x, int y) const { return bytes.data() + Offset(x, y); }

private:
    std::size_t Offset(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * Channels(); }
};

/// A cheap handle to a picture: an asset, read when it is first drawn or measured, or pixels made at run time.
class Texture {
public:
    /// The pixels of a run-time texture. `version` rises with each change, so that the renderer uploads them again.
    struct Canvas {
        Bitmap bitmap;
        unsigned version = 0;
    };

    Texture() = default;
    /// `path` is relative to the assets and has no extension: "sprites/ui/coin". An empty path gives no texture.
    explicit Texture(std::string path);
    explicit Texture(Bitmap bitmap);

    /// A blank run-time texture, to be written to or to be a camera's target.
    static Texture Create(int width, int height, PixelFormat format = PixelFormat::Rgba);

    /// Replaces a rectangle of a run-time texture. `pixels` are tightly packed, the bottom row first.
    void Write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels) const;

    /// Empty for a run-time texture.
    const std::string& Path() const { return path; }
    /// The PNG that an asset is drawn from.
    std::string File() const;
    /// What the build made of that PNG for the GPU, which is what the renderer reads (PreparedTexture).
    std::string PreparedFile() const;
    /// A positive number that depends only on the path, so it may be saved. Zero without a path.
    int Id() const { return id; }
    /// In pixels; zero for no texture. Throws when the asset is missing.
    int Width() const;
    int Height() const;
    /// Whether there are pixels behind the handle: false for no texture and for a missing asset.
    bool Exists() const;
    const std::shared_ptr<Canvas>& RunTimePixels() const { return canvas; }

    explicit operator bool() const { return id != 0 || canvas; }
    bool operator==(const Texture& other) const { return id == other.id && canvas == other.canvas; }

private:
    std::string path;
    int id = 0;
    std::shared_ptr<Canvas> canvas;
};

} // namespace gloomers
