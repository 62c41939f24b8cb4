/*
 * Stores a rectangle as two corners, counting the lower edges as inside and the upper ones as
 * outside, so neighbours that share an edge never both contain a point on it.
 */
#pragma once

#include "engine/core/Math.h"

namespace gloomers {

/// An axis-aligned rectangle. On screen, `min` is its bottom left corner.
struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect FromSize(Vec2 corner, Vec2 size) { return {corner, corner + size}; }

    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    // Rectangles that lie apart give a max below min, which IsEmpty reports and Overlaps relies
    // on.
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }

    bool operator==(const Rect&) const = default;
};

} // namespace gloomers
