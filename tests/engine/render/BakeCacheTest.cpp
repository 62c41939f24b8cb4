#include "engine/render/bake/BakeCache.h"

#include "engine/render/Shapes.h"
#include "engine/storage/CacheFiles.h"
#include "support/CacheDamage.h"
#include "support/WorldFixture.h"

#include <sys/stat.h>

#include <cmath>
#include <cstring>
#include <functional>

namespace gloomers {
namespace {

namespace fs = std::filesystem;

Mat4 At(Vec3 position) {
    return glm::translate(Mat4(1), position);
}

/// Tells a file that was written anew from one that was only read.
ino_t Inode(const fs::path& file) {
    struct stat status {};
    return ::stat(file.c_str(), &status) == 0 ? status.st_ino : 0;
}

void ExpectSame(const StaticMesh& actual, const StaticMesh& expected) {
    ASSERT_EQ(actual.vertices.size(), expected.vertices.size());
    EXPECT_EQ(
        std::memcmp(actual.vertices.data(), expected.vertices.data(), actual.vertices.size() * sizeof(StaticVertex)),
        0);
    EXPECT_EQ(actual.indices, expected.indices);
    ASSERT_EQ(actual.batches.size(), expected.batches.size());
    for (std::size_t i = 0; i < actual.batches.size(); ++i) {
        const StaticMesh::Batch& batch = actual.batches[i];
        EXPECT_EQ(batch.material, expected.batches[i].material);
        EXPECT_EQ(batch.bounds.min, expected.batches[i].bounds.min);
        EXPECT_EQ(batch.bounds.max, expected.batches[i].bounds.max);
        EXPECT_EQ(
            std::tie(batch.isGround, batch.firstIndex, batch.indexCount),
            std::tie(expected.batches[i].isGround, expected.batches[i].firstIndex, expected.batches[i].indexCount));
    }
    EXPECT_EQ(actual.lightmap.width, expected.lightmap.width);
    EXPECT_EQ(actual.lightmap.bytes, expected.lightmap.bytes);
}

/// A textured floor and a wall, in the sun and by a lamp.
class LightBakeCache : public WorldFixture {
protected:
    LightBakeCache() {
        lighting.toSun = glm::normalize(Vec3(1, 2, 1));
        lighting.sunColor = Vec3(0.5f);
        lighting.ambientSky = Vec3(0.4f, 0.45f, 0.5f);
        lighting.ambientGround = Vec3(0.3f);
        lighting.baked.push_back({.position = {-2, 1, 2}, .range = 6, .color = {1, 0.5f, 0.2f}});
    }

    static BakeInput Yard(float wallAt) {
        BakeInput input;
        input.pieces.push_back({Share(Shapes::Box({20, 1, 20})),
                                At({0, -0.5f, 0}),
                                {.mainTexture = Texture("sprites/textures/grass"), .tile = 4},
                                true});
        input.pieces.push_back(
            {Share(Shapes::Box({1, 3, 8})), At({wallAt, 1.5f, 0}), {.color = Color::Hex(0x4C8DF0)}, true});
        return input;
    }

    std::unique_ptr<BakedScene> Bake(const BakeInput& input) const { return BakeOrReuse(input, lighting, settings); }
    std::shared_ptr<StaticMesh> BakeWithoutCache(const BakeInput& input) const {
        return BakedScene(input, lighting, settings).GetMesh();
    }

    std::vector<fs::path> Files() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(dataFolder / "cache"))
            if (entry.path().filename().string().starts_with("light-"))
                files.push_back(entry.path());
        return files;
    }

    Lighting lighting;
    BakeSettings settings;
};

TEST_F(LightBakeCache, ABakeIsStoredAndReusedUntilWhatItCameFromChanges) {
    const BakeInput yard = Yard(3);
    const auto first = Bake(yard);
    ASSERT_EQ(Files().size(), 1u);
    const fs::path file = Files().front();
    const ino_t stored = Inode(file);
    const auto second = Bake(yard);
    EXPECT_EQ(Inode(file), stored) << "baked and written again";
    ExpectSame(*second->GetMesh(), *first->GetMesh());
    ExpectSame(*first->GetMesh(), *BakeWithoutCache(yard));
    // What moves through the scene is still shaded by it.
    EXPECT_EQ(second->Probe({1.5f, 0.5f, 0}).sun, 0);
    EXPECT_EQ(second->Probe({-5, 0.5f, 0}).sun, 1);

    const BakeInput moved = Yard(-3);
    ExpectSame(*Bake(moved)->GetMesh(), *BakeWithoutCache(moved));
    lighting.baked.front().range = 4;
    ExpectSame(*Bake(yard)->GetMesh(), *BakeWithoutCache(yard));
    settings.texelsPerMetre = 2;
    ExpectSame(*Bake(yard)->GetMesh(), *BakeWithoutCache(yard));
    EXPECT_EQ(Files().size(), 4u);
}

TEST_F(LightBakeCache, ADamagedOrStaleFileIsBakedAgainAndReplaced) {
    const BakeInput yard = Yard(3);
    const auto expected = BakeWithoutCache(yard);
    Bake(Yard(-3));
    const fs::path foreign = Files().front();
    Bake(yard);
    const fs::path file = Files().front() == foreign ? Files().back() : Files().front();
    for (const CacheDamage damage : AllCacheDamage) {
        SCOPED_TRACE(Describe(damage));
        Damage(file, damage, foreign);
        const ino_t damaged = Inode(file);
        ExpectSame(*Bake(yard)->GetMesh(), *expected);
        EXPECT_NE(Inode(file), damaged) << "not replaced";
        const ino_t replaced = Inode(file);
        Bake(yard);
        EXPECT_EQ(Inode(file), replaced) << "the replacement is not sound";
    }
}

TEST_F(LightBakeCache, ABakeCraftedWithARightCheckIsBakedAgain) {
    const BakeInput yard = Yard(3);
    const auto expected = BakeWithoutCache(yard);
    Bake(yard);
    const fs::path file = Files().front();
    const std::string sound = PayloadOf(file);
    // The lightmap ends the file: its width, height and format, then its bytes with their count.
    const std::size_t lightmap = sound.size() - expected->lightmap.bytes.size() - sizeof(std::uint64_t) - 3 * 4;
    const std::string texture = "sprites/textures/grass";
    const std::size_t path = sound.find(texture);
    const std::size_t vertex =
        sound.find(std::string_view(reinterpret_cast<const char*>(expected->vertices.data()), sizeof(StaticVertex)));
    ASSERT_NE(path, std::string::npos);
    ASSERT_NE(vertex, std::string::npos);
    const auto put = [](std::string& bytes, std::size_t at, const auto& value) {
        std::memcpy(bytes.data() + at, &value, sizeof(value));
    };
    const int height = expected->lightmap.height;
    const std::pair<const char*, std::function<void(std::string&)>> crafted[] = {
        {"a lightmap of another width",
         [&](std::string& bytes) {
             put(bytes, lightmap, std::array{512, 2 * height});
         }},
        {"a lightmap of another format",
         [&](std::string& bytes) {
             put(bytes, lightmap, std::array{4096, height, int(PixelFormat::Single)});
         }},
        {"a texture from outside the map",
         [&](std::string& bytes) { bytes.replace(path, texture.size(), "../../../../../etc/pas"); }},
        {"a shading of no known kind",
         [&](std::string& bytes) { put(bytes, path + texture.size() + 2 * sizeof(Vec2) + 4 + sizeof(Color), 7); }},
        {"a vertex that is no number", [&](std::string& bytes) { put(bytes, vertex, std::nanf("")); }},
    };
    for (const auto& [what, craft] : crafted) {
        SCOPED_TRACE(what);
        std::string bytes = sound;
        craft(bytes);
        Reseal(file, bytes);
        const ino_t craftedFile = Inode(file);
        ExpectSame(*Bake(yard)->GetMesh(), *expected);
        EXPECT_NE(Inode(file), craftedFile) << "not replaced";
    }
}

} // namespace
} // namespace gloomers
