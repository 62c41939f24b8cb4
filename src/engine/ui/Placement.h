#pragma once

#include "engine/core/Math.h"

namespace gloomers {

/// The nine usual points of a rectangle, as fractions of it from the bottom left: for anchors, pivots and alignments.
namespace Anchor {

inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 Top{0.5f, 1};
inline constexpr Vec2 TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f};
inline constexpr Vec2 Center{0.5f, 0.5f};
inline constexpr Vec2 Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 Bottom{0.5f, 0};
inline constexpr Vec2 BottomRight{1, 0};

} // namespace Anchor

/// Where a rectangle lies in its parent's. The default fills the parent.
struct Placement {
    /// Fractions of the parent. Where the two differ, the rectangle stretches with it.
    Vec2 anchorMin{0};
    Vec2 anchorMax{1};
    /// The fraction of the rectangle that its object's position stands for, and about which it turns and scales.
    Vec2 pivot{0.5f};
    /// From the anchors to the pivot, in canvas units, y up.
    Vec2 position{0};
    /// Added to the distance between the anchors.
    Vec2 size{0};

    /// Pinned by `anchor` to the same point of the parent: At(Anchor::TopRight, {-20, -20}, {110, 110}).
    static Placement At(Vec2 anchor, Vec2 position, Vec2 size) { return {anchor, anchor, anchor, position, size}; }
    /// With its centre at `position` from the parent's `anchor`.
    static Placement Around(Vec2 anchor, Vec2 position, Vec2 size) {
        return {anchor, anchor, Anchor::Center, position, size};
    }
    static Placement Centered(Vec2 position, Vec2 size) { return At(Anchor::Center, position, size); }
    /// Fills the parent but for the margins.
    static Placement Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }
    static Placement Fill(float left, float bottom, float right, float top) {
        return {
            Vec2(0), Vec2(1), Anchor::Center, Vec2(left - right, bottom - top) * 0.5f, {-left - right, -bottom - top}};
    }
};

} // namespace gloomers
