#pragma once

#include "engine/render/Texture.h"

#include <glm/vec2.hpp>

#include <string>
#include <utility>

namespace gloomers {

/// A picture, or one cell of a sheet, for the UI or a SpriteRenderer. A cheap value that needs no renderer.
class Sprite {
public:
    Sprite() = default;
    /// `path` is relative to the assets and has no extension: "sprites/gloomers/3".
    explicit Sprite(std::string path) : texture(std::move(path)) {}
    explicit Sprite(Texture texture) : texture(std::move(texture)) {}

    /// One of the picture's equal cells, counted from the top left, row by row.
    Sprite Cell(int index, glm::ivec2 columnsAndRows) const {
        Sprite part(texture);
        part.grid = columnsAndRows;
        part.cell = {index % columnsAndRows.x, columnsAndRows.y - 1 - index / columnsAndRows.x};
        return part;
    }

    /// From a point of this sprite to the point of its texture. Both run from (0, 0) at the bottom left to (1, 1).
    glm::vec2 TextureUv(glm::vec2 uv) const { return (glm::vec2(cell) + uv) / glm::vec2(grid); }

    const Texture& GetTexture() const { return texture; }
    const std::string& Path() const { return texture.Path(); }
    /// A positive number that depends only on the path, so it may be saved. Zero for no sprite.
    int Id() const { return texture.Id(); }
    /// In pixels.
    int Width() const { return texture.Width() / grid.x; }
    int Height() const { return texture.Height() / grid.y; }

    explicit operator bool() const { return static_cast<bool>(texture); }
    bool operator==(const Sprite&) const = default;

private:
    Texture texture;
    glm::ivec2 grid{1, 1};
    glm::ivec2 cell{0, 0};
};

} // namespace gloomers
