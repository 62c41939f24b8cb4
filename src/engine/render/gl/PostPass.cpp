/*
 * Brings a rendered scene to the output, by a plain copy when nothing has to change and otherwise
 * by drawing one triangle over the whole output. Before that draw the samples are merged, small
 * blurred copies are made for blur and bloom, and a colour table is filled if grading is on; the
 * shader variant follows from which of these were needed. The blurs use texture unit 0 and
 * framebuffers of their own, so the final textures and the output are bound after them.
 */
#include "engine/render/gl/PostPass.h"

#include "engine/render/Quality.h"

#include <algorithm>
#include <vector>

namespace gloomers {
namespace {

enum Unit { SceneUnit, BlurUnit, BloomUnit, GradingUnit };

/// Blurs are drawn this many pixels high, so that they look the same at any size of screen.
constexpr int BlurHeight = 160;
constexpr int LargestTable = 65;
constexpr float BrightestHdrColor = 2;

void DrawScreen() {
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

} // namespace

bool PostPass::SmoothsEdges(const RenderTarget::Format& format, const PipelineSettings& pipeline) {
    return pipeline.smoothEdges && format.samples <= 1;
}

void PostPass::Draw(RenderTarget& scene, const Output& output, const PostEffects& effects,
                    const PipelineSettings& pipeline) {
    const bool smooths = SmoothsEdges(scene.GetFormat(), pipeline);
    // ResolveTo stands last because it does the copying itself. When it returns false, for
    // instance for an output of another size, the full path below takes over.
    if (effects.ChangeNothing() && !smooths && scene.ResolveTo(output))
        return;
    scene.Resolve();
    for (const GLenum capability : {GL_DEPTH_TEST, GL_BLEND, GL_CULL_FACE})
        glDisable(capability);
    glBindVertexArray(noVertices);

    const GLuint blurred = effects.blur > 0 ? DrawBlur(depthOfField, scene, 0) : 0;
    const GLuint glow = effects.bloomIntensity > 0 ? DrawBlur(bloom, scene, effects.bloomThreshold) : 0;
    const int tableSize = std::min(pipeline.gradingLutSize, LargestTable);
    // A side needs two entries to span black to brightest, and filling the table divides by size -
    // 1.
    const bool grades = tableSize >= 2 && effects.grading != PostEffects::Grading{};

    Gl::BindPlain(SceneUnit, scene.Color());
    Gl::BindPlain(BlurUnit, blurred);
    Gl::BindPlain(BloomUnit, glow);
    const float brightest = pipeline.hdrGrading ? BrightestHdrColor : 1;
    if (grades)
        BindGradingTable(effects.grading, tableSize, brightest);
    const auto use = [&](bool smoothing, bool findingEdges) {
        const ShaderProgram& shader = programs
                                          .Get({{"BLUR", blurred != 0},
                                                {"BLOOM", glow != 0},
                                                {"GRADING", grades},
                                                {"VIGNETTE", effects.vignette > 0},
                                                {"SMOOTH", smoothing},
                                                {"FIND_EDGES", findingEdges}})
                                          .shader;
        shader.Use();
        glUniform1i(shader.Uniform("uScene"), SceneUnit);
        glUniform1i(shader.Uniform("uBlurred"), BlurUnit);
        glUniform1i(shader.Uniform("uBloom"), BloomUnit);
        glUniform1i(shader.Uniform("uGrading"), GradingUnit);
        const auto size = float(tableSize);
        // Two scales and a shift from a colour to a table coordinate. With size 33 and brightest
        // 2, a colour of 0 lands on 0.5 / 33, the centre of the first texel, and 2 on 32.5 / 33,
        // the centre of the last.
        Gl::Set(shader.Uniform("uGradingMap"), Vec3(1 / brightest, (size - 1) / size, 0.5f / size));
        Gl::Set(shader.Uniform("uTexel"), 1.0f / Vec2(scene.GetFormat().width, scene.GetFormat().height));
        Gl::Set(shader.Uniform("uBlurShare"), std::min(effects.blur, 1.0f));
        Gl::Set(shader.Uniform("uBloomIntensity"), effects.bloomIntensity);
        Gl::Set(shader.Uniform("uVignette"), effects.vignette);
    };
    output.Bind();
    if (smooths && HasDepth()) {
        // The processor shades only the blocks of pixels where some pass the depth test; nearly all hold no edge.
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
        // GL writes no depth while the test is off, so it is on but lets everything through,
        // whatever depth the output held.
        glDepthFunc(GL_ALWAYS);
        use(false, true);
        // A bound sampler overrides the texture's own linear filter, so it is unbound again before
        // the smoothing draw.
        glBindSampler(SceneUnit, NearestSampler());
        DrawScreen();
        glBindSampler(SceneUnit, 0);
        glDepthMask(GL_FALSE);
        // The second draw passes only where its depth is less than the one just written; elsewhere
        // the colour of the first draw stays.
        glDepthFunc(GL_LESS);
        use(true, false);
        DrawScreen();
        glDepthMask(GL_TRUE);
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_DEPTH_TEST);
        return;
    }
    use(smooths, false);
    DrawScreen();
}

GLuint PostPass::NearestSampler() {
    if (!nearestReady) {
        nearestReady = true;
        glSamplerParameteri(nearest, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glSamplerParameteri(nearest, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glSamplerParameteri(nearest, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(nearest, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    return nearest;
}

// Asks about the framebuffer bound for drawing, so the output must be bound first.
bool PostPass::HasDepth() {
    GLint bits = 0;
    glGetIntegerv(GL_DEPTH_BITS, &bits);
    return bits > 0;
}

GLuint PostPass::DrawBlur(Blur& blur, const RenderTarget& scene, float threshold) {
    if (!blurProgram)
        blurProgram.emplace(ShaderProgram::Load("screen", "blur"));
    blurProgram->Use();
    // A 1920x1080 scene gives 160 * 1920 / 1080 = 284; a very narrow one would give 0, hence the
    // minimum.
    const int width = std::max(1, BlurHeight * scene.GetFormat().width / scene.GetFormat().height);
    const auto pass = [&](std::unique_ptr<RenderTarget>& target, GLuint source, Vec2 step, float passThreshold) {
        // Making a target binds its new texture to unit 0, so the source is bound afterwards.
        RenderTarget::Ensure(target, {.width = width, .height = BlurHeight, .depth = false}).GetOutput().Bind();
        Gl::BindPlain(0, source);
        Gl::Set(blurProgram->Uniform("uStep"), step);
        Gl::Set(blurProgram->Uniform("uThreshold"), passThreshold);
        DrawScreen();
        return target->Color();
    };
    const GLuint across = pass(blur.across, scene.Color(), {1 / float(width), 0}, threshold);
    // The threshold was applied on the way across; a second one would cut into the blurred edges.
    return pass(blur.result, across, {0, 1.0f / BlurHeight}, 0);
}

void PostPass::BindGradingTable(const PostEffects::Grading& grading, int size, float brightest) {
    Gl::BindPlain(GradingUnit, gradingTable, GL_TEXTURE_3D);
    if (tableKey == std::tuple(grading, size, brightest))
        return;
    tableKey = {grading, size, brightest};
    std::vector<glm::u8vec4> entries;
    for (int i = 0; i < size * size * size; ++i) {
        // Red runs fastest: with size 33 and brightest 2, entry 34 is (1, 1, 0) * 2 / 32 =
        // (0.0625, 0.0625, 0).
        const Vec3 color = Vec3(i % size, i / size % size, i / (size * size)) * (brightest / float(size - 1));
        entries.emplace_back(Vec4(grading.Apply(color), 1) * 255.0f + 0.5f);
    }
    glTexImage3D(GL_TEXTURE_3D, 0, GL_RGBA8, size, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, entries.data());
    Gl::SetPlainFilter(GL_LINEAR, GL_TEXTURE_3D);
}

} // namespace gloomers
