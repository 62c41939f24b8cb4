#pragma once

#include "engine/render/LightProbe.h"
#include "engine/render/Lighting.h"
#include "engine/render/bake/BakeInput.h"
#include "engine/render/bake/RayScene.h"
#include "engine/render/bake/StaticMesh.h"

#include <memory>

namespace gloomers {

/// Static geometry after merging and lighting. Baking needs no GL, and gives the same result on every run.
class BakedScene {
public:
    BakedScene(const BakeInput& input, Lighting lighting, BakeSettings settings);
    /// What an earlier bake of the same input made.
    BakedScene(Lighting lighting, BakeSettings settings, RayScene rays, std::shared_ptr<StaticMesh> mesh);

    const std::shared_ptr<StaticMesh>& GetMesh() const { return mesh; }
    const BakeSettings& Settings() const { return settings; }
    /// The surfaces that cast shadows.
    const RayScene& Rays() const { return rays; }

    /// The sun and the baked lamps at a point in the open.
    LightProbe Probe(Vec3 point) const;

private:
    Lighting lighting;
    BakeSettings settings;
    RayScene rays;
    std::shared_ptr<StaticMesh> mesh;
};

} // namespace gloomers
