#pragma once

#include "engine/render/bake/BakedScene.h"

#include <cstdint>
#include <future>
#include <memory>
#include <optional>

namespace gloomers {

/// Bakes static geometry, or takes the mesh and lightmap of an earlier bake of exactly the same input, lighting and
/// settings from the cache (CacheFiles), and stores a new bake there. Both ways give the same scene. Input that shows
/// a run-time texture is always baked.
std::unique_ptr<BakedScene> BakeOrReuse(const BakeInput& input, Lighting lighting, BakeSettings settings);

/// What a bake makes of its input before the lights are known: the input placed in the world, and the hash of the
/// input, which goes into the cache's key.
struct PreparedBake {
    BakedScene::Placement placement;
    /// Nothing when some of the input cannot be put into bytes.
    std::optional<std::uint64_t> inputKey;
};
/// Prepares a bake of `input` on another thread, which takes a few milliseconds. The input must outlive it, and not
/// change while it is under way.
std::future<PreparedBake> PrepareBake(const BakeInput& input);
/// The same as the first, with the input prepared beforehand (or not, and it is prepared here).
std::unique_ptr<BakedScene> BakeOrReuse(const BakeInput& input, std::future<PreparedBake> prepared, Lighting lighting,
                                        BakeSettings settings);

} // namespace gloomers
