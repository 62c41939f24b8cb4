#include "engine/render/bake/BakeCache.h"

#include "engine/core/Log.h"
#include "engine/render/bake/Lightmap.h"
#include "engine/storage/CacheFiles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <span>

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

/// What a stored bake must agree with, as the input gives it.
struct Expected {
    explicit Expected(const BakeInput& input) {
        for (const BakeInput::Piece& piece : input.pieces) {
            indexCount += piece.mesh->TriangleCount() * 3;
            textures.insert(piece.material.mainTexture.Path());
        }
    }

    /// Every triangle of the input is in one batch, and every vertex serves one of them at least.
    std::size_t indexCount = 0;
    std::set<std::string, std::less<>> textures;
};

/// Written so that a NaN fails it.
bool IsFinite(std::span<const float> numbers) {
    return std::ranges::all_of(numbers,
                               [](float number) { return std::abs(number) <= std::numeric_limits<float>::max(); });
}

template <class T>
std::span<const float> Numbers(const std::vector<T>& values) {
    static_assert(sizeof(T) % sizeof(float) == 0);
    return {reinterpret_cast<const float*>(values.data()), values.size() * sizeof(T) / sizeof(float)};
}

bool IsSound(const Material& material, const Expected& expected) {
    const bool known = static_cast<unsigned>(material.shading) <= static_cast<unsigned>(Shading::DistanceField) &&
                       static_cast<unsigned>(material.blend) <= static_cast<unsigned>(Blend::Additive);
    return known && expected.textures.contains(material.mainTexture.Path());
}

/// Null unless the bytes make a sound tree of shadow casters and a whole mesh whose indices all lie within it, of as
/// many triangles as the input, with the input's own textures and a lightmap of the bake's width. What is stored is
/// checked as outside input: its hash only shows that it is whole.
std::unique_ptr<BakedScene> Read(std::string_view bytes, const BakeInput& input, Lighting& lighting,
                                 const BakeSettings& settings) {
    const Expected expected(input);
    Reader in(bytes);
    std::optional<RayScene> rays = RayScene::Read(in);
    if (!rays)
        return nullptr;
    auto mesh = std::make_shared<StaticMesh>();
    mesh->vertices = in.Array<StaticVertex>();
    mesh->indices = in.Array<std::uint32_t>();
    if (mesh->indices.size() != expected.indexCount || mesh->vertices.size() > expected.indexCount)
        return nullptr;
    const auto batchCount = in.Value<std::size_t>();
    for (std::size_t i = 0; i < batchCount && !in.AtEnd(); ++i) {
        StaticMesh::Batch& batch = mesh->batches.emplace_back();
        batch.material = ReadMaterial(in);
        batch.bounds = in.Value<Bounds>();
        batch.isGround = in.Flag();
        batch.firstIndex = in.Value<std::uint32_t>();
        batch.indexCount = in.Value<std::uint32_t>();
        if (std::size_t(batch.firstIndex) + batch.indexCount > mesh->indices.size() || batch.indexCount % 3 != 0 ||
            !IsSound(batch.material, expected))
            return nullptr;
    }
    Bitmap& lightmap = mesh->lightmap;
    lightmap.width = in.Value<int>();
    lightmap.height = in.Value<int>();
    lightmap.format = in.Value<PixelFormat>();
    lightmap.bytes = in.Array<std::uint8_t>();
    const bool whole = mesh->batches.size() == batchCount && in.AtEnd() && lightmap.width == Lightmap::Width &&
                       lightmap.height >= 1 && lightmap.format == PixelFormat::Rgba &&
                       lightmap.bytes.size() == std::size_t(lightmap.width) * lightmap.height * lightmap.Channels();
    const bool inside =
        std::ranges::all_of(mesh->indices, [&](std::uint32_t index) { return index < mesh->vertices.size(); });
    const bool finite =
        IsFinite(Numbers(mesh->vertices)) && std::ranges::all_of(mesh->batches, [](const StaticMesh::Batch& batch) {
            return IsFinite(std::array{batch.bounds.min.x, batch.bounds.min.y, batch.bounds.min.z, batch.bounds.max.x,
                                       batch.bounds.max.y, batch.bounds.max.z});
        });
    if (!whole || !inside || !finite)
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
            if (auto scene = Read(*stored, input, lighting, settings))
                return scene;
        } catch (const std::out_of_range&) {
            // Cut short: as damaged as any other fault.
        }
        Log::Warning("{}: the stored light does not fit the map; it is baked again",
                     CacheFiles::FileOf(Kind, *key).string());
    }
    auto baked = std::make_unique<BakedScene>(input, std::move(lighting), settings);
    // Straight to the file: the baked mesh is large, and it is still held.
    CacheFiles::Write(Kind, *key, [&](Writer& out) { Write(*baked, out); });
    return baked;
}

} // namespace gloomers
