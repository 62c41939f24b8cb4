#pragma once

#include "engine/render/Geometry.h"
#include "engine/render/Material.h"

#include <cstdint>
#include <vector>

namespace gloomers {

struct StaticVertex {
    Vec3 position;
    Vec3 normal;
    /// The material's texture in xy, the lightmap in zw.
    Vec4 uv;
    Vec4 color;
    /// Factors for the lightmap's four channels. A face without a lightmap of its own has all its light here.
    Vec4 light;
};

/// Merged, lit geometry, ready for the GPU.
struct StaticMesh {
    /// A lightmap's colour of 1 stands for this much light.
    static constexpr float LightmapRange = 2;

    /// Triangles that lie close together and are drawn alike.
    struct Batch {
        Material material;
        Bounds bounds;
        /// Wide floors, which are drawn after what stands on them.
        bool isGround = false;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    std::vector<StaticVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    /// Colour: ambient light and lamps. Alpha: how much of the sun is seen.
    Bitmap lightmap;
};

} // namespace gloomers
