#pragma once

#include "engine/core/Rect.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <span>
#include <vector>

namespace gloomers {

/// The variants of the UI's shader.
enum class UiShading { Plain, Rounded, Picture, Glyphs, Count };

struct BatchVertex {
    Vec2 position;
    Vec2 uv;
    /// The shader's two edge values.
    Vec2 edge;
    /// Premultiplied, a byte to a channel.
    std::uint32_t color = 0;
};

/// Gathers triangles into as few draws as their order allows: they join an earlier batch of their kind when nothing
/// drawn since then overlaps them.
class BatchList {
public:
    struct Kind {
        UiShading shading = UiShading::Plain;
        Texture texture;
        Rect clip;

        bool operator==(const Kind&) const = default;
    };

    struct Batch {
        Kind kind;
        std::vector<BatchVertex> vertices;
        std::vector<Rect> covered;
    };

    /// Triangles wholly outside the clip are dropped.
    void Add(const Kind& kind, std::span<const BatchVertex> triangles);
    void Clear() { used = 0; }
    std::span<const Batch> Batches() const { return {batches.data(), used}; }

private:
    Batch& BatchFor(const Kind& kind, const Rect& bounds);

    /// Those past `used` are kept for their memory.
    std::vector<Batch> batches;
    std::size_t used = 0;
};

} // namespace gloomers
