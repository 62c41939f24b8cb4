#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Geometry.h"
#include "engine/render/gl/GpuResources.h"
#include "engine/render/gl/ShaderProgram.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace gloomers {

/// The sun's shadows of moving things. Those of the map are baked, so only a few meshes are drawn here.
class ShadowPass {
public:
    static constexpr int MaxCascades = 4;

    /// What static.frag needs to look a shadow up.
    struct Lookup {
        GLuint map = 0;
        int cascadeCount = 0;
        /// x and y in metres across the sun's rays, z the map's depth.
        Mat4 worldToSun{1};
        /// The widest first: centre, 1 / half width, share of the map's width.
        std::array<Vec4, MaxCascades> cascades{};
        std::array<Vec2, MaxCascades> tiles{};
        /// Around the shadows that were drawn, in the space of `worldToSun`.
        Bounds shadowed;

        bool MayFallOn(const Bounds& box) const;
    };

    explicit ShadowPass(GpuResources& gpu) : gpu(gpu) {}

    /// Changes the bound framebuffer. Gives nothing when there is no shadow to be seen.
    std::optional<Lookup> Draw(const DrawList& list);

private:
    struct Map {
        int size = 0;
        GlTexture depth;
        GlFramebuffer framebuffer;
        ShaderProgram program = ShaderProgram::Load("caster", "caster");
    };

    void PrepareMap(const PipelineSettings& pipeline);
    void DrawCascade(const DrawList& list, Lookup& lookup, int cascade);

    GpuResources& gpu;
    std::unique_ptr<Map> map;
};

} // namespace gloomers
