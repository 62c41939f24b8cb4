#pragma once

#include "engine/render/PreparedTexture.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/ShaderProgram.h"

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

    /// Makes room for another scene, at once: what it draws is uploaded again from its prepared file, which costs
    /// little, and nothing of the last scene is left to be freed while the next one loads.
    void DropAssets();

    /// `finestLevel` > 0 promises that no draw until the next bind samples the asset's mipmap levels finer than it.
    void Bind(const Texture& texture, int unit, Sampling sampling, int finestLevel = 0);
    /// Where a camera draws a run-time texture; from then on, binding the texture shows that picture.
    RenderTarget& TargetOf(const Texture& texture, int samples);

private:
    struct Asset {
        GlTexture texture;
        long lastUsed = 0;
        bool isLarge = false;
        /// The asset's level that the texture's level 0 holds.
        int firstLevel = 0;
    };

    struct RunTime {
        GlTexture texture;
        std::unique_ptr<RenderTarget> target;
        std::weak_ptr<Texture::Canvas> source;
        bool uploaded = false;
        unsigned version = 0;
    };

    void BindAsset(const Texture& texture, Sampling sampling, int finestLevel);
    void BindRunTime(const Texture& texture);
    RunTime& EntryOf(const Texture& texture);

    std::unordered_map<int, Asset> assets;
    std::unordered_map<const Texture::Canvas*, RunTime> runTime;
    void ReleaseDeleted();

    std::array<GlSampler, 3> samplers;
    /// Draws nothing, for ReleaseDeleted.
    ShaderProgram nothing;
    GlVertexArray noVertices;
    RenderTarget pixel{{.depth = false}};
    long frame = 0;
    /// The widest and tallest picture that this GPU takes and the game draws.
    int largestSide = PreparedTexture::LargestSide;
    /// Whether a large asset was deleted at the start of the last frame.
    bool releasedLarge = false;
};

} // namespace gloomers
