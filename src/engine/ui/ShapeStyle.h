#pragma once

#include "engine/core/Color.h"

namespace gloomers {

/// The look of an Image that has no sprite: a rounded box that is sharp at any size.
/// Lengths are in canvas units. The default is a plain rectangle.
struct ShapeStyle {
    /// A corner radius that makes a circle or a pill of any box.
    static constexpr float Round = 10000;

    float cornerRadius = 0;
    /// Drawn inside the rectangle. An outline about a clear colour makes a frame or a ring.
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};
    /// Multiplies the colour towards the bottom: a gradient.
    Color bottomTint{1, 1, 1, 1};
    /// The height of a darker edge under the face, which makes the box look thick.
    float lip = 0;
    /// 0 to 1: how much lighter the upper half of the face is.
    float gloss = 0;
    /// Above zero: only a band of this width along the edge is drawn, in the image's colour.
    float ringWidth = 0;
};

} // namespace gloomers
