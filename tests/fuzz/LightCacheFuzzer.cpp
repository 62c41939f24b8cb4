#include "engine/render/Shapes.h"
#include "engine/render/bake/BakeCache.h"
#include "engine/render/bake/LightSampler.h"
#include "engine/storage/CacheFiles.h"
#include "fuzz/FuzzWorld.h"
#include "support/CacheDamage.h"

#include <cstring>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace gloomers;

/// A textured floor and a wall, in the sun and by a lamp, with few texels to a metre, so that a bake is quick.
struct Yard {
    Yard() {
        const auto at = [](Vec3 position) { return glm::translate(Mat4(1), position); };
        input.pieces.push_back({Share(Shapes::Box({12, 1, 12})),
                                at({0, -0.5f, 0}),
                                {.mainTexture = Texture("sprites/textures/grass"), .tile = 4},
                                true});
        input.pieces.push_back({Share(Shapes::Box({1, 3, 4})), at({2, 1.5f, 0}), {}, true});
        lighting.toSun = glm::normalize(Vec3(1, 2, 1));
        lighting.sunColor = Vec3(0.5f);
        lighting.baked.push_back({.position = {-2, 1, 2}, .range = 6, .color = {1, 0.5f, 0.2f}});
        settings.texelsPerMetre = 0.5f;
        settings.occlusionDistance = 1;
    }

    BakeInput input;
    Lighting lighting;
    BakeSettings settings;
};

fs::path LightFile() {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(CacheFiles::Folder(), error))
        if (entry.path().filename().string().starts_with("light-"))
            return entry.path();
    return {};
}

/// The input, with the lightmap's pixels added behind it when its first byte is odd: no check reads them, and a
/// lightmap is a thousand texels wide, so that a seed with them would not fit the fuzzer's length.
std::string Payload(std::string_view input) {
    if (input.empty() || input[0] % 2 == 0)
        return std::string(input.substr(std::min<std::size_t>(1, input.size())));
    std::string payload(input.substr(1));
    int size[3] = {};
    if (payload.size() < sizeof(size))
        return payload;
    std::memcpy(size, payload.data() + payload.size() - sizeof(size), sizeof(size));
    const auto [width, height, format] = size;
    const std::uint64_t count =
        std::uint64_t(std::max(width, 0)) * std::uint64_t(std::max(height, 0)) * (format ? 1 : 4);
    if (count > (std::uint64_t{8} << 20U))
        return payload;
    payload.append(reinterpret_cast<const char*>(&count), sizeof(count));
    payload.append(count, '\x60');
    return payload;
}

} // namespace

/// Whatever a light cache file holds, under a check made right for it, the map gets its own geometry: the vertices,
/// indices, batches and bounds of a bake without the cache, with a lightmap of their size and vertices lit within the
/// map's lights; and light can be probed over it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzWorld game;
    static const Yard yard;
    static const std::shared_ptr<StaticMesh> own = BakedScene(yard.input, yard.lighting, yard.settings).GetMesh();
    static fs::path name;
    static std::string header;
    if (name.empty()) {
        BakeOrReuse(yard.input, yard.lighting, yard.settings);
        name = LightFile().filename();
        header = ReadBytes(LightFile()).substr(0, CacheHeaderSize);
    }
    const fs::path file = CacheFiles::Folder() / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << header;
    Reseal(file, Payload(AsText(data, size)));

    const auto scene = BakeOrReuse(yard.input, yard.lighting, yard.settings);
    const StaticMesh& mesh = *scene->GetMesh();
    Require(mesh.indices == own->indices, "the indices are the map's");
    Require(mesh.vertices.size() == own->vertices.size(), "the vertices are the map's");
    const LightSampler sampler{scene->Rays(), yard.lighting, yard.settings};
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const StaticVertex& vertex = mesh.vertices[i];
        const StaticVertex& expected = own->vertices[i];
        Require(vertex.position == expected.position && vertex.normal == expected.normal && vertex.uv == expected.uv &&
                    vertex.color == expected.color,
                "each vertex is the map's, where it is and how it is textured");
        Require(glm::all(glm::lessThanEqual(glm::abs(Vec3(vertex.light)), Vec3(sampler.Brightest()))) &&
                    std::abs(vertex.light.a) <= 1,
                "each vertex is lit within the map's lights");
    }
    Require(mesh.batches.size() == own->batches.size(), "the batches are the map's");
    for (std::size_t i = 0; i < mesh.batches.size(); ++i) {
        const StaticMesh::Batch& batch = mesh.batches[i];
        const StaticMesh::Batch& expected = own->batches[i];
        Require(batch.material == expected.material && batch.isGround == expected.isGround &&
                    batch.firstIndex == expected.firstIndex && batch.indexCount == expected.indexCount,
                "each batch draws what the map's does");
        Require(batch.bounds.min == expected.bounds.min && batch.bounds.max == expected.bounds.max,
                "each batch's bounds are the map's");
    }
    const Bitmap& lightmap = mesh.lightmap;
    Require(lightmap.width == own->lightmap.width && lightmap.height == own->lightmap.height &&
                lightmap.bytes.size() == own->lightmap.bytes.size(),
            "the lightmap is whole, and of the size of the map's charts");
    for (float x = -5; x <= 5; x += 2.5f)
        scene->Probe({x, 0.5f, x / 3});
    return 0;
}
