#pragma once

#include "engine/render/bake/BakedScene.h"

#include <future>
#include <memory>

namespace gloomers {

/// Bakes static geometry, or takes the mesh and lightmap of an earlier bake of exactly the same input, lighting and
/// settings from the cache (CacheFiles), and stores a new bake there. Both ways give the same scene. Input that shows
/// a run-time texture is always baked.
std::unique_ptr<BakedScene> BakeOrReuse(const BakeInput& input, Lighting lighting, BakeSettings settings);
/// The same, with the input's placement already under way (or none, and it is started here).
std::unique_ptr<BakedScene> BakeOrReuse(const BakeInput& input, std::future<BakedScene::Placement> placing,
                                        Lighting lighting, BakeSettings settings);

} // namespace gloomers
