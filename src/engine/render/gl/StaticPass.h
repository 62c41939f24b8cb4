#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/bake/StaticMesh.h"
#include "engine/render/gl/GpuResources.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/ShaderVariants.h"
#include "engine/render/gl/ShadowPass.h"

#include <optional>
#include <vector>

namespace gloomers {

/// Draws the static geometry that a camera sees. A batch pays for moving shadows and lamps only where they may reach
/// it.
class StaticPass {
public:
    explicit StaticPass(GpuResources& gpu) : gpu(gpu) {}

    /// Takes what the next draws are about; `list` must outlive them.
    void Begin(const DrawList& list, FogUniforms fog, std::optional<ShadowPass::Lookup> shadows);
    /// Lays down the depth of the batches around the eye first, so that each of their pixels is shaded once however
    /// they overlap: the processor that draws pays far more for shading a pixel than for testing its depth.
    void DrawOpaque() {
        DrawDepth();
        Draw(false);
    }
    void DrawTransparent() { Draw(true); }

private:
    struct Program {
        explicit Program(const std::string& defines);

        ShaderProgram shader;
        GLint fog = shader.Uniform("uFog");
        GLint fogColor = shader.Uniform("uFogColor");
    };

    void Draw(bool transparent);
    void DrawDepth();
    const Program& ProgramFor(const StaticMesh::Batch& batch);
    void SetFrameUniforms(const ShaderProgram& shader) const;

    GpuResources& gpu;
    ShaderVariants<Program> programs;
    std::optional<ShaderProgram> depthProgram;

    const DrawList* list = nullptr;
    FogUniforms fog;
    std::optional<ShadowPass::Lookup> shadows;
    std::vector<LocalLight> lamps;
    /// The programs that have this frame's uniforms already.
    std::vector<const Program*> prepared;
};

} // namespace gloomers
