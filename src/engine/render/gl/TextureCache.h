#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/RenderTarget.h"

#include <array>
#include <memory>
#include <unordered_map>

namespace gloomers {

struct DeviceLimits;
class Quality;

enum class Sampling {
    Overlay, ///< Clamped, and untouched by the quality settings.
    Clamped,
    Repeated
};

/// The GPU's copies of textures, premultiplied. An asset is freed after a while unused, a large one soon; a run-time
/// texture goes with its last handle.
class TextureCache {
public:
    TextureCache();

    /// Call once for each frame.
    void BeginFrame(const Quality& quality, const DeviceLimits& limits);

    /// Makes room for another scene.
    void DropLargeAssets();

    void Bind(const Texture& texture, int unit, Sampling sampling);
    /// Where a camera draws a run-time texture; from then on, binding the texture shows that picture.
    RenderTarget& TargetOf(const Texture& texture, int samples);

private:
    struct Asset {
        GlTexture texture;
        long lastUsed = 0;
        bool isLarge = false;
    };

    struct RunTime {
        GlTexture texture;
        std::unique_ptr<RenderTarget> target;
        std::weak_ptr<Texture::Canvas> source;
        bool uploaded = false;
        unsigned version = 0;
    };

    void BindAsset(const Texture& texture, Sampling sampling);
    void BindRunTime(const Texture& texture);
    RunTime& EntryOf(const Texture& texture);

    std::unordered_map<int, Asset> assets;
    std::unordered_map<const Texture::Canvas*, RunTime> runTime;
    std::array<GlSampler, 3> samplers;
    long frame = 0;
};

} // namespace gloomers
