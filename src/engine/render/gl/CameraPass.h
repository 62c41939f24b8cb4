#pragma once

#include "engine/render/Environment.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/ShadowPass.h"
#include "engine/render/gl/StaticPass.h"
#include "engine/render/gl/SurfacePass.h"

namespace gloomers {

/// Draws what one camera sees. The order keeps pixels from being shaded twice: opaque things from near to far, the sky
/// only where nothing else is, and transparent things last.
class CameraPass {
public:
    explicit CameraPass(GpuResources& gpu) : shadows(gpu), statics(gpu), surfaces(gpu) {}

    void Draw(const Camera& camera, const Output& output, long frame);
    static void Clear(const Output& output, Color color);

private:
    void DrawSky(const SkySettings& settings, const DrawList& list, float radius);

    ShadowPass shadows;
    StaticPass statics;
    SurfacePass surfaces;

    SharedMesh skyMesh;
    /// What `skyMesh` was built from.
    SkySettings skySettings;
    Vec3 skyToSun;
};

} // namespace gloomers
