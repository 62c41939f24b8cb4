#include "engine/render/bake/BakeCache.h"

#include "engine/storage/CacheFiles.h"

#include <algorithm>
#include <optional>

namespace gloomers {
namespace {

using CacheFiles::Reader;
using CacheFiles::Writer;

constexpr std::string_view Kind = "light";
/// Raise it whenever the bake or what is stored of it changes, so that older files count as stale.
constexpr std::uint32_t Format = 2;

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

Material ReadMaterial(Reader& in) {
    Material material;
    material.color = in.Value<Color>();
    material.mainTexture = Texture(in.Text());
    material.textureOffset = in.Value<Vec2>();
    material.textureScale = in.Value<Vec2>();
    material.tile = in.Value<float>();
    material.flash = in.Value<Color>();
    material.shading = in.Value<Shading>();
    material.blend = in.Value<Blend>();
    material.twoSided = in.Flag();
    material.fog = in.Flag();
    material.depthTest = in.Flag();
    material.outlineColor = in.Value<Color>();
    material.outlineWidth = in.Value<float>();
    return material;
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

void Write(const BakedScene& scene, Writer& out) {
    const StaticMesh& mesh = *scene.GetMesh();
    scene.Rays().Write(out);
    out.Array(mesh.vertices);
    out.Array(mesh.indices);
    out.Value(mesh.batches.size());
    for (const StaticMesh::Batch& batch : mesh.batches) {
        WriteMaterial(out, batch.material);
        out.Value(batch.bounds);
        out.Value(batch.isGround);
        out.Value(batch.firstIndex);
        out.Value(batch.indexCount);
    }
    out.Value(mesh.lightmap.width);
    out.Value(mesh.lightmap.height);
    out.Value(mesh.lightmap.format);
    out.Array(mesh.lightmap.bytes);
}

/// Null unless the bytes make a sound tree of shadow casters and a whole mesh whose indices all lie within it.
std::unique_ptr<BakedScene> Read(std::string_view bytes, Lighting& lighting, const BakeSettings& settings) {
    Reader in(bytes);
    std::optional<RayScene> rays = RayScene::Read(in);
    if (!rays)
        return nullptr;
    auto mesh = std::make_shared<StaticMesh>();
    mesh->vertices = in.Array<StaticVertex>();
    mesh->indices = in.Array<std::uint32_t>();
    const auto batchCount = in.Value<std::size_t>();
    for (std::size_t i = 0; i < batchCount && !in.AtEnd(); ++i) {
        StaticMesh::Batch& batch = mesh->batches.emplace_back();
        batch.material = ReadMaterial(in);
        batch.bounds = in.Value<Bounds>();
        batch.isGround = in.Flag();
        batch.firstIndex = in.Value<std::uint32_t>();
        batch.indexCount = in.Value<std::uint32_t>();
        if (std::size_t(batch.firstIndex) + batch.indexCount > mesh->indices.size())
            return nullptr;
    }
    Bitmap& lightmap = mesh->lightmap;
    lightmap.width = in.Value<int>();
    lightmap.height = in.Value<int>();
    lightmap.format = in.Value<PixelFormat>();
    lightmap.bytes = in.Array<std::uint8_t>();
    const bool whole = mesh->batches.size() == batchCount && in.AtEnd() && lightmap.width >= 0 &&
                       lightmap.height >= 0 &&
                       lightmap.bytes.size() == std::size_t(lightmap.width) * lightmap.height * lightmap.Channels();
    const bool inside =
        std::ranges::all_of(mesh->indices, [&](std::uint32_t index) { return index < mesh->vertices.size(); });
    if (!whole || !inside)
        return nullptr;
    return std::make_unique<BakedScene>(std::move(lighting), settings, std::move(*rays), std::move(mesh));
}

} // namespace

std::unique_ptr<BakedScene> BakeOrReuse(const BakeInput& input, Lighting lighting, BakeSettings settings) {
    const std::optional<std::uint64_t> key = KeyOf(input, lighting, settings);
    if (!key)
        return std::make_unique<BakedScene>(input, std::move(lighting), settings);
    if (const std::optional<std::string> stored = CacheFiles::Read(Kind, *key)) {
        try {
            if (auto scene = Read(*stored, lighting, settings))
                return scene;
        } catch (const std::out_of_range&) {
            // Baked again below, and stored anew.
        }
    }
    auto baked = std::make_unique<BakedScene>(input, std::move(lighting), settings);
    // Straight to the file: the baked mesh is large, and it is still held.
    CacheFiles::Write(Kind, *key, [&](Writer& out) { Write(*baked, out); });
    return baked;
}

} // namespace gloomers
