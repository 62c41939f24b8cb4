/*
 * Draws a world's frame with OpenGL, whose context must be current: cameras with a target texture
 * first, then those of the screen, then whatever listens to the overlay event. The screen's
 * cameras draw straight to the output when nothing has to be done to their picture afterwards, and
 * otherwise into a scene target that the post pass carries over. DrawFrame and Capture share this
 * path and differ in the output they pass; the screenshot functions build on Capture.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/platform/Process.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderScene.h"
#include "engine/render/gl/CameraPass.h"
#include "engine/render/gl/PostPass.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <fstream>

namespace gloomers {
namespace {

constexpr int TextureCameraSamples = 4;
constexpr float SmallestRenderScale = 0.1f;
constexpr float LargestRenderScale = 2;
/// Giving the heap's free pages back costs the frame under a millisecond, and saves 1 to 8 MB of a match's peak.
constexpr long FramesBetweenGivingBack = 30;

/// The quality levels are cut to fit software rendering. A GPU does not notice sharper floors and longer shadows.
void RaiseQualityForGpu(Quality& quality) {
    // Pipeline gives the settings of the current level alone, so the highest is selected to be
    // edited and the earlier choice is put back at the end. The lower levels keep their pipelines.
    const int level = quality.Level();
    quality.anisotropicFiltering = AnisotropicFiltering::On;
    quality.SetLevel(Quality::LevelCount - 1);
    PipelineSettings& highest = quality.Pipeline();
    highest.msaaSampleCount = 4;
    highest.mainLightShadowResolution = 4096;
    highest.shadowCascadeCount = 2;
    highest.shadowDistance = 70;
    highest.lodBias = 2;
    quality.SetLevel(level);
}

/// The cameras that show on the screen, in the order of drawing.
std::vector<const Camera*> ScreenCameras() {
    const std::vector<Camera*>& all = RenderScene::Get().cameras;
    std::vector<const Camera*> cameras;
    std::ranges::copy_if(all, std::back_inserter(cameras), [](const Camera* camera) { return !camera->targetTexture; });
    // Cameras of equal depth stay in the order of the scene's list.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    // Finds the last camera that clears more than depth; it paints over all before it, so those
    // are not drawn. If A and B clear colour and C only depth, in that order, B and C remain.
    // Without such a camera all stay.
    const auto covering = std::find_if(cameras.rbegin(), cameras.rend(),
                                       [](const Camera* camera) { return camera->clear != CameraClear::Depth; });
    if (covering != cameras.rend())
        cameras.erase(cameras.begin(), std::prev(covering.base()));
    return cameras;
}

} // namespace

struct Renderer::State : Tracked {
    // Declared before the camera pass, which takes a reference to it and must be destroyed first.
    GpuResources gpu;
    CameraPass cameraPass{gpu};
    PostPass postPass;
    /// Holds the 3D picture when it cannot be drawn straight to the output.
    std::unique_ptr<RenderTarget> sceneTarget;
    long frame = 0;

    void Draw(const Output& output) {
        // Frees in one frame land between what the next ones keep, and the warm heap holds on to their pages.
        if (++frame % FramesBetweenGivingBack == 0)
            GiveBackFreeHeap();
        // Starts the count afresh, so Stats tells of the latest draw, captures included.
        gpu.stats = {};
        gpu.meshes.DropUnused();
        gpu.textures.BeginFrame(Quality::Get(), gpu.limits);
        // A scissor left on by other drawing would also confine the clears.
        glDisable(GL_SCISSOR_TEST);
        glDepthFunc(GL_LEQUAL);
        // Fits colours already multiplied by alpha; the source is added whole.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Ahead of the screen's cameras, so that surfaces showing these textures have this frame's
        // picture.
        DrawTextureCameras();
        DrawScreenCameras(output);

        // The passes above may have left another framebuffer bound, and the overlay's listeners
        // count on this one.
        output.Bind();
        Gl::ApplyState({.blend = Blend::Alpha, .twoSided = true, .depthTest = false});
        glBindVertexArray(0);
        RenderScene::Get().overlay.Raise(output.width, output.height);
        ShaderProgram::ReleaseCompiler();
    }

    void DrawTextureCameras() {
        for (const Camera* camera : RenderScene::Get().cameras) {
            if (!camera->targetTexture.RunTimePixels())
                continue;
            RenderTarget& target =
                gpu.textures.TargetOf(camera->targetTexture, std::min(TextureCameraSamples, gpu.limits.maxSamples));
            cameraPass.Draw(*camera, target.GetOutput(), frame);
            target.Resolve();
        }
    }

    void DrawScreenCameras(const Output& output) {
        const std::vector<const Camera*> cameras = ScreenCameras();
        const PipelineSettings& pipeline = Quality::Get().Pipeline();
        // The first camera drawn chooses the volumes for the whole picture.
        const PostEffects effects =
            cameras.empty() ? PostEffects{} : PostEffects::At(cameras.front()->GetTransform().Position());
        // Even without a camera: the target is large, and made behind a menu it does not hold up a map's first frame.
        const RenderTarget::Format format = SceneFormat(output, pipeline, effects);
        // Any difference from the plain output calls for the target: a render scale of 0.5 turns
        // 1280 by 720 into 640 by 360, and the formats no longer match.
        if (effects.ChangeNothing() && !PostPass::SmoothsEdges(format, pipeline) &&
            format == RenderTarget::Format{output.width, output.height})
            sceneTarget.reset();
        else
            RenderTarget::Ensure(sceneTarget, format);
        if (cameras.empty()) {
            CameraPass::Clear(output, Colors::Black);
            return;
        }

        const Output scene = sceneTarget ? sceneTarget->GetOutput() : output;
        // A first camera that clears only depth would draw over whatever the target held before.
        if (cameras.front()->clear == CameraClear::Depth)
            CameraPass::Clear(scene, Colors::Black);
        for (const Camera* camera : cameras)
            cameraPass.Draw(*camera, scene, frame);
        if (sceneTarget)
            postPass.Draw(*sceneTarget, output, effects, pipeline);
    }

    RenderTarget::Format SceneFormat(const Output& output, const PipelineSettings& pipeline,
                                     const PostEffects& effects) const {
        const float scale = Math::Clamp(pipeline.renderScale, SmallestRenderScale, LargestRenderScale);
        // At a scale of 0.7, 1366 pixels become 956. At least one pixel remains, however small the
        // output.
        const auto scaled = [&](int pixels) {
            return std::clamp(Math::RoundToInt(float(pixels) * scale), 1, gpu.limits.maxTextureSize);
        };
        // A sample count of zero becomes one. Half floats are used only when an effect follows,
        // since otherwise nothing would make use of light above white.
        return {.width = scaled(output.width),
                .height = scaled(output.height),
                .samples = std::max(1, std::min(pipeline.msaaSampleCount, gpu.limits.maxSamples)),
                .halfFloat = pipeline.hdr && gpu.limits.drawsHalfFloats && !effects.ChangeNothing()};
    }
};

Renderer& Renderer::Attach() {
    return World::Current().Slot<Renderer>();
}

Renderer* Renderer::Find() {
    return World::Current().Find<Renderer>();
}

// The state comes first, because its limits tell whether drawing is done in software.
Renderer::Renderer() : state(std::make_unique<State>()) {
    if (!state->gpu.limits.isSoftware)
        RaiseQualityForGpu(Quality::Get());
    Scenes::Current().loaded.Add(state.get(), [this](const std::string&) { state->gpu.textures.DropAssets(); });
}

// Stands here because the unique_ptr can destroy State only where that type is complete.
Renderer::~Renderer() = default;

void Renderer::DrawFrame(int width, int height) {
    if (width > 0 && height > 0)
        state->Draw({0, width, height});
    glBindSampler(0, 0); // Whoever draws on top, such as the debug console, knows nothing of our samplers.
}

// Draws a whole new frame at the asked size, overlay included, instead of copying what is on the
// screen.
Bitmap Renderer::Capture(int width, int height) {
    const RenderTarget target({width, height});
    state->Draw(target.GetOutput());
    // An overlay listener may have bound another framebuffer, and glReadPixels reads from the
    // bound one.
    target.GetOutput().Bind();
    Bitmap picture(width, height);
    // Four bytes to a pixel make every row a multiple of four, so GL's default packing adds no
    // padding. The bottom row comes first.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return picture;
}

void Renderer::Finish() {
    glFinish();
}

void Renderer::Bind(const Texture& texture, int unit, int finestLevel) {
    state->gpu.textures.Bind(texture, unit, Sampling::Overlay, finestLevel);
}

const FrameStats& Renderer::Stats() const {
    return state->gpu.stats;
}

std::optional<std::string> ScreenshotPng(int sizeFactor) {
    Renderer* renderer = Renderer::Find();
    if (!renderer) {
        Log::Error("The screenshot could not be taken: nothing is being drawn");
        return std::nullopt;
    }
    // A factor of 2 on a screen of 1280 by 720 renders 2560 by 1440; anything below one counts as
    // one.
    const glm::ivec2 size = glm::ivec2(Screen::Size()) * std::max(sizeFactor, 1);
    std::string png = renderer->Capture(size.x, size.y).Png();
    if (png.empty()) {
        Log::Error("The screenshot of {} x {} pixels could not be encoded", size.x, size.y);
        return std::nullopt;
    }
    return png;
}

bool CaptureScreenshot(const std::string& file, int sizeFactor) {
    const auto png = ScreenshotPng(sizeFactor);
    if (!png)
        return false;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(png->data(), static_cast<std::streamsize>(png->size()));
    // Closed before the test, since buffered bytes may fail only when they are flushed. A file
    // that could not be opened fails the same test.
    out.close();
    if (out)
        return true;
    Log::Error("The screenshot {} could not be saved", file);
    return false;
}

} // namespace gloomers
