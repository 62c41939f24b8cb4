#pragma once

#include <string>
#include <utility>

#include "engine/render/Texture.h"

namespace gloomers {

/// A picture shown whole, by the UI or by a SpriteRenderer. A cheap value that needs no renderer.
class Sprite {
public:
    Sprite() = default;
    /// `path` is relative to the assets and has no extension: "sprites/gloomers/3".
    explicit Sprite(std::string path) : texture(std::move(path)) {}
    explicit Sprite(Texture texture) : texture(std::move(texture)) {}

    const Texture& GetTexture() const { return texture; }
    const std::string& Path() const { return texture.Path(); }
    /// A positive number that depends only on the path, so it may be saved. Zero for no sprite.
    int Id() const { return texture.Id(); }
    /// In pixels.
    int Width() const { return texture.Width(); }
    int Height() const { return texture.Height(); }

    explicit operator bool() const { return static_cast<bool>(texture); }
    bool operator==(const Sprite&) const = default;

private:
    Texture texture;
};

} // namespace gloomers
