#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <vector>

namespace gloomers {

/// The meshes given to a StaticGeometry, as they were given.
struct BakeInput {
    struct Piece {
        SharedMesh mesh;
        Mat4 toWorld;
        Material material;
        bool castsShadows;
        bool isBackdrop = false;
    };

    std::vector<Piece> pieces;
};

struct BakeSettings {
    float texelsPerMetre = 4;
    float occlusionStrength = 0.6f;
    float occlusionDistance = 3;
    bool lampShadows = true;
    /// Texels over which the light of lamps is blurred, to each side.
    int lampBlur = 1;

    bool operator==(const BakeSettings&) const = default;
};

} // namespace gloomers
