#include "engine/render/bake/BakeCache.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/storage/CacheFiles.h"

#include <future>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace gloomers {
namespace {

using CacheFiles::Reader;
using CacheFiles::Writer;

constexpr std::string_view Kind = "light";
/// Raise it whenever the bake or what is stored of it changes, so that older files count as stale.
constexpr std::uint32_t Format = 3;

/// False for a run-time texture, whose pixels are not in the key.
bool WriteMaterial(Writer& out, const Material& material) {
    if (material.mainTexture.RunTimePixels())
        return false;
    out.Value(material.color);
    out.Text(material.mainTexture.Path());
    out.Value(material.textureOffset);
    out.Value(material.textureScale);
    out.Value(material.tile);
    out.Value(material.flash);
    out.Value(material.shading);
    out.Value(material.blend);
    out.Value(material.twoSided);
    out.Value(material.fog);
    out.Value(material.depthTest);
    out.Value(material.outlineColor);
    out.Value(material.outlineWidth);
    return true;
}

/// The hash of the input, or nothing when some of it cannot be put into bytes. A mesh that several pieces share is
/// hashed once, and each of the others names the piece that showed it first.
std::optional<std::uint64_t> InputKeyOf(const BakeInput& input) {
    std::vector<std::uint64_t> firstShown(input.pieces.size());
    {
        std::unordered_map<const Mesh*, std::uint64_t> shown;
        shown.reserve(input.pieces.size());
        for (std::size_t i = 0; i < input.pieces.size(); ++i)
            firstShown[i] = shown.try_emplace(input.pieces[i].mesh.get(), i).first->second;
    }
    bool whole = true;
    const std::uint64_t hash = CacheFiles::HashOf([&](Writer& key) {
        whole = true;
        key.Value(input.pieces.size());
        for (std::size_t i = 0; i < input.pieces.size() && whole; ++i) {
            const BakeInput::Piece& piece = input.pieces[i];
            key.Value(firstShown[i]);
            if (firstShown[i] == i) {
                key.Array(piece.mesh->vertices);
                key.Array(piece.mesh->indices);
            }
            key.Value(piece.toWorld);
            key.Value(piece.castsShadows);
            key.Value(piece.isBackdrop);
            whole = WriteMaterial(key, piece.material);
        }
    });
    return whole ? std::optional(hash) : std::nullopt;
}

/// The hash of everything that the bake reads.
std::uint64_t KeyOf(std::uint64_t inputKey, const Lighting& lighting, const BakeSettings& settings) {
    return CacheFiles::HashOf([&](Writer& key) {
        key.Value(Format);
        key.Value(settings.texelsPerMetre);
        key.Value(settings.occlusionStrength);
        key.Value(settings.occlusionDistance);
        key.Value(settings.lampShadows);
        key.Value(settings.lampBlur);
        key.Value(lighting.toSun);
        key.Value(lighting.sunColor);
        key.Value(lighting.ambientSky);
        key.Value(lighting.ambientGround);
        key.Array(lighting.baked);
        key.Value(inputKey);
    });
}

/// What takes a bake its time; the rest is made again from the input (BakedScene::Light).
void Write(const BakedScene& scene, Writer& out) {
    const Bitmap& lightmap = scene.GetMesh()->lightmap;
    scene.Rays().Write(out);
    out.Array(scene.VertexLight());
    // The largest part last.
    out.Value(lightmap.width);
    out.Value(lightmap.height);
    out.Value(lightmap.format);
    out.Array(lightmap.bytes);
}

/// Throws BakedScene::Unfit, naming the cause, unless the bytes hold a sound tree of boxes, a whole lightmap and the
/// light of vertices that all fit the input. The hash only shows that what is stored is whole: it is checked as any
/// outside input is.
std::unique_ptr<BakedScene> Read(std::string_view bytes, BakedScene::Placement placement, const Lighting& lighting,
                                 const BakeSettings& settings) {
    Reader in(bytes);
    BakedScene::Light light;
    try {
        std::optional<RayScene> rays = RayScene::Read(in);
        if (!rays)
            throw BakedScene::Unfit("its tree of shadow casters is unsound");
        light.rays = std::move(*rays);
        light.vertexLight = in.Array<Vec4>();
        light.lightmap.width = in.Value<int>();
        light.lightmap.height = in.Value<int>();
        light.lightmap.format = in.Value<PixelFormat>();
        light.lightmap.bytes = in.Array<std::uint8_t>();
    } catch (const std::out_of_range&) {
        throw BakedScene::Unfit("it is cut short");
    }
    if (!in.AtEnd())
        throw BakedScene::Unfit("it holds more than a bake");
    // The lighting is copied: a bake that does not fit is made again with it.
    return std::make_unique<BakedScene>(std::move(placement), lighting, settings, std::move(light));
}

} // namespace

std::future<PreparedBake> PrepareBake(const BakeInput& input) {
    return std::async(std::launch::async, [&input] {
        return PreparedBake{BakedScene::Placement(input), InputKeyOf(input)};
    });
}

std::unique_ptr<BakedScene> BakeOrReuse(const BakeInput& input, Lighting lighting, BakeSettings settings) {
    return BakeOrReuse(input, {}, std::move(lighting), settings);
}

std::unique_ptr<BakedScene> BakeOrReuse(const BakeInput& input, std::future<PreparedBake> prepared, Lighting lighting,
                                        BakeSettings settings) {
    // Placing the input takes about as long as finding and reading its stored light, and needs neither the World nor
    // the cache; where it was not begun beforehand, the two go on at once.
    std::optional<BakedScene::Placement> placement;
    std::future<BakedScene::Placement> placing;
    std::optional<std::uint64_t> inputKey;
    if (prepared.valid()) {
        PreparedBake ready = prepared.get();
        placement.emplace(std::move(ready.placement));
        inputKey = ready.inputKey;
    } else {
        placing = std::async(std::launch::async, [&input] { return BakedScene::Placement(input); });
        inputKey = InputKeyOf(input);
    }
    const auto takePlacement = [&] {
        if (!placement)
            return placing.get();
        BakedScene::Placement taken = std::move(*placement);
        placement.reset();
        return taken;
    };

    const std::optional<std::uint64_t> key =
        inputKey ? std::optional(KeyOf(*inputKey, lighting, settings)) : std::nullopt;
    // Stored as the light of the scene on show, which the cache keeps for as long as the game has that scene.
    const std::string scene = World::Exists() ? Scenes::Current().ActiveName() : std::string();
    const std::optional<std::string> stored = key ? CacheFiles::Read(Kind, *key, scene) : std::nullopt;
    if (stored) {
        try {
            return Read(*stored, takePlacement(), lighting, settings);
        } catch (const BakedScene::Unfit& unfit) {
            Log::Warning("{}: the stored light does not fit the map, as {}; it is baked again",
                         CacheFiles::FileOf(Kind, *key, scene).string(), unfit.what());
        }
    }
    // A placement that a stored light did not fit is used up: the bake places the input again.
    auto baked = std::make_unique<BakedScene>(
        placement || placing.valid() ? takePlacement() : BakedScene::Placement(input), std::move(lighting), settings);
    // Straight to the file: the baked mesh is large, and it is still held.
    if (key)
        CacheFiles::Write(
            Kind, *key, [&](Writer& out) { Write(*baked, out); }, scene);
    return baked;
}

} // namespace gloomers
