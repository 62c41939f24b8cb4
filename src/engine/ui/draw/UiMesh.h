#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Rect.h"

#include <vector>

namespace gloomers {

struct UiVertex {
    Vec2 position{0};
    Vec2 uv{0};
    Color color{1, 1, 1, 1};
    /// In a rounded mesh, `uv` is the offset from a corner's centre, and the vertex shows where its length lies
    /// between these two radii, all in pixels. For glyphs, see the shader.
    Vec2 edge{0};
};

/// Flat triangles in a graphic's own space, three vertices to each.
struct UiMesh {
    std::vector<UiVertex> vertices;
    bool rounded = false;

    /// The corners go round the quad.
    void AddQuad(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d);
    void AddRect(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color color);

    /// Cuts away what lies behind the line through `point`, as seen from where `normal` points to.
    void KeepSide(Vec2 point, Vec2 normal);
    /// Keeps the share of a full turn that starts at twelve o'clock and runs clockwise about `center`.
    void KeepSector(Vec2 center, float share);
};

} // namespace gloomers
