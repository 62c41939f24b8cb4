#include "engine/render/bake/BakeCache.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/storage/CacheFiles.h"

#include <future>
#include <optional>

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

bool WriteKey(Writer& key, const BakeInput& input, const Lighting& lighting, const BakeSettings& settings);

/// The hash of everything that the bake reads, or nothing when some of it cannot be put into bytes.
std::optional<std::uint64_t> KeyOf(const BakeInput& input, const Lighting& lighting, const BakeSettings& settings) {
    bool whole = true;
    const std::uint64_t hash =
        CacheFiles::HashOf([&](Writer& key) { whole = WriteKey(key, input, lighting, settings); });
    return whole ? std::optional(hash) : std::nullopt;
}

/// Writes everything that the bake reads; false when some of it cannot be put into bytes.
bool WriteKey(Writer& key, const BakeInput& input, const Lighting& lighting, const BakeSettings& settings) {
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
    key.Value(input.pieces.size());
    for (const BakeInput::Piece& piece : input.pieces) {
        key.Array(piece.mesh->vertices);
        key.Array(piece.mesh->indices);
        key.Value(piece.toWorld);
        key.Value(piece.castsShadows);
        key.Value(piece.isBackdrop);
        if (!WriteMaterial(key, piece.material))
            return false;
    }
    return true;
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

std::unique_ptr<BakedScene> BakeOrReuse(const BakeInput& input, Lighting lighting, BakeSettings settings) {
    return BakeOrReuse(input, {}, std::move(lighting), settings);
}

std::unique_ptr<BakedScene> BakeOrReuse(const BakeInput& input, std::future<BakedScene::Placement> placing,
                                        Lighting lighting, BakeSettings settings) {
    // Placing the map in the world takes about as long as finding and reading its stored light, and needs neither the
    // World nor the cache, so the two go on at once.
    if (!placing.valid())
        placing = std::async(std::launch::async, [&input] { return BakedScene::Placement(input); });
    const std::optional<std::uint64_t> key = KeyOf(input, lighting, settings);
    // Stored as the light of the scene on show, which the cache keeps for as long as the game has that scene.
    const std::string scene = World::Exists() ? Scenes::Current().ActiveName() : std::string();
    const std::optional<std::string> stored = key ? CacheFiles::Read(Kind, *key, scene) : std::nullopt;
    if (stored) {
        try {
            return Read(*stored, placing.get(), lighting, settings);
        } catch (const BakedScene::Unfit& unfit) {
            Log::Warning("{}: the stored light does not fit the map, as {}; it is baked again",
                         CacheFiles::FileOf(Kind, *key, scene).string(), unfit.what());
        }
    }
    // A placement that a stored light did not fit is used up: the bake places the map again.
    auto baked = std::make_unique<BakedScene>(placing.valid() ? placing.get() : BakedScene::Placement(input),
                                              std::move(lighting), settings);
    // Straight to the file: the baked mesh is large, and it is still held.
    if (key)
        CacheFiles::Write(
            Kind, *key, [&](Writer& out) { Write(*baked, out); }, scene);
    return baked;
}

} // namespace gloomers
