#pragma once

#include "engine/render/PostEffects.h"
#include "engine/render/gl/GpuResources.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/ShaderVariants.h"

#include <memory>
#include <optional>
#include <tuple>

namespace gloomers {

struct PipelineSettings;

/// Brings a picture that was drawn off the screen to the output, scaled to fit and with the effects applied.
class PostPass {
public:
    void Draw(RenderTarget& scene, const Output& output, const PostEffects& effects, const PipelineSettings& pipeline);
    /// Whether a picture drawn in `format` has its edges smoothed on the way to the output.
    static bool SmoothsEdges(const RenderTarget::Format& format, const PipelineSettings& pipeline);

private:
    struct Program {
        explicit Program(const std::string& defines) : shader(ShaderProgram::Load("screen", "post", defines)) {}

        ShaderProgram shader;
    };

    struct Blur {
        std::unique_ptr<RenderTarget> across;
        std::unique_ptr<RenderTarget> result;
    };

    /// Whether the bound framebuffer has a depth buffer, which the smoothing pass uses to mark the edges.
    static bool HasDepth();
    /// Reads a texture's texels as they are, through the sampling that costs the processor least.
    GLuint NearestSampler();
    /// Returns a small, blurred texture of what is brighter than `threshold`.
    GLuint DrawBlur(Blur& blur, const RenderTarget& scene, float threshold);
    void BindGradingTable(const PostEffects::Grading& grading, int size, float brightest);

    GlVertexArray noVertices;
    GlSampler nearest;
    bool nearestReady = false;
    ShaderVariants<Program> programs;
    std::optional<ShaderProgram> blurProgram;
    Blur depthOfField;
    Blur bloom;
    GlTexture gradingTable;
    /// What the table was last filled for.
    std::tuple<PostEffects::Grading, int, float> tableKey;
};

} // namespace gloomers
