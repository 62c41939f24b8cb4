#pragma once

#include "engine/render/Texture.h"
#include "engine/render/bake/Faces.h"
#include "engine/render/bake/LightSampler.h"

#include <vector>

namespace gloomers {

/// One picture that holds the light of many faces, each in a rectangle of its own.
struct Lightmap {
    /// Every lightmap is this many texels wide, and as tall as its charts need.
    static constexpr int Width = 1024;
    /// A face's rectangle. The outermost texels' centres lie on the face's edges.
    struct Chart {
        glm::ivec2 corner{0};
        glm::ivec2 texels{0};
    };

    Bitmap bitmap;
    /// In the order of the faces.
    std::vector<Chart> charts;

    /// Lays the faces' charts out over a picture as tall as they need, whose pixels are left out: the layout alone is
    /// quick, and the same for the same faces.
    static Lightmap Lay(const std::vector<const Face*>& faces, float texelsPerMetre);
    static Lightmap Bake(const std::vector<const Face*>& faces, const LightSampler& sampler);

    /// The texture coordinates of a point of a face; `share` is as in Face::PointAt.
    Vec2 Coordinates(std::size_t chart, Vec2 share) const;
    /// Coordinates that read a light of one in all four channels.
    Vec2 NeutralCoordinates() const;
};

} // namespace gloomers
