#include "engine/render/StaticGeometry.h"

#include "engine/render/Quality.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Renderer.h"
#include "engine/render/bake/BakeCache.h"

#include <algorithm>

namespace gloomers {
namespace {

/// Lamps have no shadow maps; a lower resolution stands for a wider blur of their baked shadows.
int LampBlur(int resolution) {
    constexpr int Sharp = 1024;
    return std::clamp(Sharp / std::max(resolution, 1), 1, 3);
}

} // namespace

struct StaticGeometry::Placing {
    std::future<PreparedBake> prepared;
};

StaticGeometry::StaticGeometry() : input(std::make_unique<BakeInput>()) {}

StaticGeometry::~StaticGeometry() = default;

void StaticGeometry::Add(SharedMesh mesh, const Mat4& toWorld, const Material& material, bool castsShadows) {
    // Waits for a placement under way, which reads the input.
    placing.reset();
    input->pieces.push_back({std::move(mesh), toWorld, material, castsShadows});
    baked.reset();
}

void StaticGeometry::Add(Mesh mesh, const Mat4& toWorld, const Material& material, bool castsShadows) {
    Add(Share(std::move(mesh)), toWorld, material, castsShadows);
}

void StaticGeometry::AddBackdrop(SharedMesh mesh, const Mat4& toWorld, const Material& material) {
    Add(std::move(mesh), toWorld, material, false);
    input->pieces.back().isBackdrop = true;
}

const BakedScene& StaticGeometry::Baked() {
    const PipelineSettings& pipeline = Quality::Get().Pipeline();
    const BakeSettings settings{texelsPerMetre, occlusionStrength, occlusionDistance, pipeline.additionalLightShadows,
                                LampBlur(pipeline.additionalLightShadowResolution)};
    if (!baked || baked->Settings() != settings) {
        std::future<PreparedBake> prepared = placing ? std::move(placing->prepared) : std::future<PreparedBake>();
        placing.reset();
        baked = BakeOrReuse(*input, std::move(prepared), Lighting::Gather(), settings);
    }
    return *baked;
}

void StaticGeometry::OnEnable() {
    RenderScene::Get().staticGeometry.push_back(this);
    // What the light makes of the map alone needs neither the lights nor the cache, so it goes on beside the rest of
    // the load, and the first draw takes it.
    if (!baked && !placing && Renderer::Find())
        placing = std::make_unique<Placing>(Placing{PrepareBake(*input)});
}

void StaticGeometry::OnDisable() {
    std::erase(RenderScene::Get().staticGeometry, this);
}

} // namespace gloomers
