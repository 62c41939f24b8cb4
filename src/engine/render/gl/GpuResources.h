#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/MeshCache.h"
#include "engine/render/gl/TextureCache.h"

#include <cstdint>

namespace gloomers {

/// What all passes of a renderer share.
struct GpuResources {
    DeviceLimits limits = DeviceLimits::Query();
    TextureCache textures;
    MeshCache meshes;
    FrameStats stats;

    /// Draws triangles of the bound mesh.
    void Draw(std::size_t firstIndex, std::size_t indexCount) {
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
        ++stats.drawCalls;
        stats.triangles += static_cast<int>(indexCount / 3);
    }
};

/// Fog as the shaders take it.
struct FogUniforms {
    /// The fog's share is depth * x + y.
    Vec2 ramp{0};
    Vec3 color{0};

    void Set(GLint rampUniform, GLint colorUniform, const Material& material) const {
        Gl::Set(rampUniform, material.fog ? ramp : Vec2(0));
        Gl::Set(colorUniform, Vec4(color, material.blend == Blend::Additive ? 0 : 1));
    }
};

} // namespace gloomers
