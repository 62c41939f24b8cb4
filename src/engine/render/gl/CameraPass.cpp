/*
 * Draws one camera's picture by running the shadow, static and surface passes over a single
 * DrawList. Draw picks the environment, lets the passes prepare, clears the output and then draws
 * in layers. The sky's mesh is kept from one call to the next.
 */
#include "engine/render/gl/CameraPass.h"

#include "engine/render/Camera.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderScene.h"
#include "engine/render/SkyMesh.h"

namespace gloomers {
namespace {

FogUniforms FogOf(const Environment* environment) {
    if (!environment || !environment->fog.enabled)
        return {};
    const FogSettings& fog = environment->fog;
    // Makes depth * x + y equal to (depth - start) / (end - start). Fog from 10 to 60 gives (0.02,
    // -0.2), so at a depth of 35 the share is 0.5. The lower limit avoids a division by zero.
    return {Vec2(1, -fog.start) / std::max(fog.end - fog.start, 0.01f), fog.color.Rgb()};
}

} // namespace

void CameraPass::Draw(const Camera& camera, const Output& output, long frame) {
    const std::vector<Environment*>& environments = RenderScene::Get().environments;
    const Environment* environment =
        environments.empty() || camera.clear == CameraClear::Color ? nullptr : environments.back();
    const DrawList list(camera, Vec2(output.width, output.height), Quality::Get().Pipeline(), frame);
    statics.Begin(list, FogOf(environment), shadows.Draw(list));
    surfaces.Begin(list, FogOf(environment));

    if (camera.clear == CameraClear::Depth) {
        output.Bind();
        // glClear leaves depth alone while the mask is off, as Gl::ApplyState sets it for
        // transparent materials.
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
    } else {
        Clear(output, camera.backgroundColor);
    }
    surfaces.Draw(list.Opaque());
    statics.DrawOpaque();
    if (environment && camera.clear == CameraClear::Sky)
        DrawSky(environment->sky, list, camera.farClip / 2);
    statics.DrawTransparent();
    surfaces.Draw(list.Transparent());
}

void CameraPass::Clear(const Output& output, Color color) {
    output.Bind();
    glDepthMask(GL_TRUE);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void CameraPass::DrawSky(const SkySettings& settings, const DrawList& list, float radius) {
    const Vec3 toSun = list.GetLighting().toSun;
    // The sky is rebuilt only when its settings or the sun's direction differ from those it was
    // built from.
    if (!skyMesh || settings != skySettings || toSun != skyToSun) {
        skySettings = settings;
        skyToSun = toSun;
        skyMesh = Share(BuildSkyMesh(settings, toSun));
    }
    surfaces.DrawBackdrop(skyMesh, Math::Compose(list.GetView().position, Quat{}, Vec3(radius)));
}

} // namespace gloomers
