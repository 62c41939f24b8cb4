#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace gloomers {

enum class Shading {
    Lit,
    Unlit,
    /// Unlit text: the texture's one channel is the distance to the glyph's edge, which lies at one half.
    DistanceField
};

enum class Blend {
    Opaque,
    Cutout, ///< Opaque where alpha is above one half, absent elsewhere.
    Alpha,
    Additive
};

/// How a surface looks. Its colour is vertex colour x `color` x `mainTexture`.
struct Material {
    /// An opaque material whose colour has an alpha below one is blended, so that anything can fade out.
    Color color{1, 1, 1, 1};
    Texture mainTexture;
    Vec2 textureOffset{0};
    Vec2 textureScale{1};
    /// Above zero: the metres that one repeat of the texture covers. Static geometry and models then project the
    /// texture along the axes and ignore the mesh's own coordinates.
    float tile = 0;
    /// Laid over the lit surface as far as its alpha says: the flash of a hit.
    Color flash{1, 1, 1, 0};

    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    bool twoSided = false;
    bool fog = true;
    /// Off: shows through everything, as a marker does.
    bool depthTest = true;

    /// For distance fields. The width is in the field's own values, 0 to 0.5.
    Color outlineColor{0, 0, 0, 1};
    float outlineWidth = 0;

    bool IsTransparent() const { return blend == Blend::Alpha || blend == Blend::Additive || color.a < 1; }
    bool operator==(const Material&) const = default;
};

} // namespace gloomers
