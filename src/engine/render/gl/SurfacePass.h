/*
 * Declares the pass that draws surfaces and the per-variant shader record it works with. A frame
 * calls Begin and then the draw methods, which share the list and fog kept here. Each shader
 * variant carries its own uniform locations, since these can differ between linked programs.
 */
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/GpuResources.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/ShaderVariants.h"

#include <vector>

namespace gloomers {

/// Draws the items of a DrawList: meshes, sprites, particles and ribbons.
class SurfacePass {
public:
    explicit SurfacePass(GpuResources& gpu) : gpu(gpu) {}

    /// Takes what the next draws are about; `list` must outlive them.
    void Begin(const DrawList& list, FogUniforms fog);
    // Items are drawn in the order given, and just neighbours are merged into one call, so sorting
    // is up to the caller.
    void Draw(const std::vector<const DrawList::Item*>& items);
    /// Draws a mesh behind everything, in the order of its triangles.
    void DrawBackdrop(const SharedMesh& mesh, const Mat4& toWorld);

private:
    struct Program {
        explicit Program(const std::string& defines) : shader(ShaderProgram::Load("surface", "surface", defines)) {}

        // Must stay the first member: members are initialised in the order of their declaration,
        // and the locations below are asked of this shader.
        ShaderProgram shader;
        GLint viewProjection = shader.Uniform("uViewProjection");
        GLint toWorld = shader.Uniform("uToWorld");
        GLint normalToWorld = shader.Uniform("uNormalToWorld");
        GLint uvTransform = shader.Uniform("uUvTransform");
        GLint tint = shader.Uniform("uTint");
        GLint flash = shader.Uniform("uFlash");
        GLint fog = shader.Uniform("uFog");
        GLint fogColor = shader.Uniform("uFogColor");
        GLint eye = shader.Uniform("uEye");
        GLint toSun = shader.Uniform("uToSun");
        GLint sunColor = shader.Uniform("uSunColor");
        GLint ambientSky = shader.Uniform("uAmbientSky");
        GLint ambientGround = shader.Uniform("uAmbientGround");
        GLint toLamps = shader.Uniform("uToLamps");
        GLint lampColor = shader.Uniform("uLampColor");
        GLint outlineColor = shader.Uniform("uOutlineColor");
        GLint outlineWidth = shader.Uniform("uOutlineWidth");
    };

    void Prepare(const DrawList::Item& item);
    void SetLight(const Program& program, const DrawList::Item& item) const;

    GpuResources& gpu;
    ShaderVariants<Program> programs;
    // Not owned, and null until Begin.
    const DrawList* list = nullptr;
    FogUniforms fog;
};

} // namespace gloomers
