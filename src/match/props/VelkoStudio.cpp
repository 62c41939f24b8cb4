/*
 * Keeps one detail level for each World and turns it into the render pipeline's bias.
 */
#include "match/props/VelkoStudio.h"

#include "engine/render/Quality.h"
#include "engine/scene/World.h"

namespace gloomers::VelkoStudio {
namespace {

struct ShaderDetail {
    int maximumLod = NORMAL_LOD;
};

int& MaximumLod() {
    return World::Current().Slot<ShaderDetail>().maximumLod;
}

} // namespace

void SetShaderLOD(int lod) {
    // Stored first, because IsFallbackShader reads it on the next line. A level of 100 gives a
    // bias of 0.5; 0, or 200 and above, gives 1.
    MaximumLod() = lod;
    Quality::Get().Pipeline().lodBias = IsFallbackShader() ? static_cast<float>(lod) / NORMAL_LOD : 1;
}

void SetNormalShader() {
    SetShaderLOD(NORMAL_LOD);
}

void SetFallbackShader() {
    SetShaderLOD(FALLBACK_LOD);
}

bool IsFallbackShader() {
    return MaximumLod() > 0 && MaximumLod() < NORMAL_LOD;
}

} // namespace gloomers::VelkoStudio
