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

    // A mesh that several pieces show is hashed once, and which mesh a later piece shows still tells the bakes apart.
    BakeInput twoWalls = Yard(3);
    twoWalls.pieces.push_back(twoWalls.pieces[1]);
    twoWalls.pieces.back().toWorld = At({-6, 1.5f, 0});
    BakeInput wallAndSlab = twoWalls;
    wallAndSlab.pieces.back().mesh = wallAndSlab.pieces[0].mesh;
    ExpectSame(*Bake(twoWalls)->GetMesh(), *BakeWithoutCache(twoWalls));
    ExpectSame(*Bake(wallAndSlab)->GetMesh(), *BakeWithoutCache(wallAndSlab));
    EXPECT_EQ(Files().size(), 6u);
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

TEST_F(LightBakeCache, ABakeStoresOnlyWhatItsRaysFound) {
    const auto baked = Bake(Yard(3));
    const StaticMesh& mesh = *baked->GetMesh();
    ASSERT_FALSE(baked->VertexLight().empty());
    CacheFiles::Writer tree;
    baked->Rays().Write(tree);
    // The tree of shadow casters, the lightmap with its size and format, and the light of the vertices lit one by
    // one: batches, bounds, vertices and texture coordinates are made from the map.
    const std::size_t lightmap = 3 * sizeof(int) + sizeof(std::uint64_t) + mesh.lightmap.bytes.size();
    const std::size_t vertexLight = sizeof(std::uint64_t) + baked->VertexLight().size() * sizeof(Vec4);
    EXPECT_EQ(PayloadOf(Files().front()).size(), tree.bytes.size() + lightmap + vertexLight);
}

TEST_F(LightBakeCache, ABakeCraftedWithARightCheckIsBakedAgainAndTheCauseIsLogged) {
    const BakeInput yard = Yard(3);
    const auto expected = BakeWithoutCache(yard);
    Bake(Yard(-3));
    const std::string otherMap = PayloadOf(Files().front());
    fs::remove(Files().front());
    const auto baked = Bake(yard);
    const fs::path file = Files().front();
    const std::string sound = PayloadOf(file);
    // The tree, the light of the vertices with its count, and the lightmap: its width, height and format, then its
    // bytes with their count.
    const std::size_t lightmap = sound.size() - expected->lightmap.bytes.size() - sizeof(std::uint64_t) - 3 * 4;
    const std::size_t vertexLight = lightmap - baked->VertexLight().size() * sizeof(Vec4);
    const auto put = [](std::string& bytes, std::size_t at, const auto& value) {
        std::memcpy(bytes.data() + at, &value, sizeof(value));
    };
    const int height = expected->lightmap.height;
    const auto taller = [&](std::string& bytes) {
        // One more row, with its pixels, so that the lightmap is whole but not the size of the map's charts.
        put(bytes, lightmap + sizeof(int), height + 1);
        const auto count = std::uint64_t(1024 * (height + 1) * 4);
        put(bytes, lightmap + 3 * sizeof(int), count);
        bytes.append(1024 * 4, '\x40');
    };
    const struct {
        const char* what;
        std::function<void(std::string&)> craft;
        const char* cause;
    } crafted[] = {
        {"a lightmap of another width",
         [&](std::string& bytes) {
             put(bytes, lightmap, std::array{512, 2 * height});
         },
         "lightmap"},
        {"a lightmap of another format",
         [&](std::string& bytes) {
             put(bytes, lightmap, std::array{1024, height, int(PixelFormat::Single)});
         },
         "lightmap"},
        {"a lightmap a row taller than the map's charts", taller, "lightmap"},
        {"a vertex lit with no number", [&](std::string& bytes) { put(bytes, vertexLight, std::nanf("")); },
         "lit beyond"},
        {"a vertex lit at the largest float", [&](std::string& bytes) { put(bytes, vertexLight + 4, 3e38f); },
         "lit beyond"},
        {"the light of one vertex more",
         [&](std::string& bytes) {
             put(bytes, vertexLight - sizeof(std::uint64_t), std::uint64_t(baked->VertexLight().size() + 1));
             bytes.insert(lightmap, sizeof(Vec4), '\0');
         },
         "number of vertices"},
        // The root's first box, which would let every ray into the tree.
        {"a box of the tree at 1e30", [&](std::string& bytes) { put(bytes, sizeof(std::uint64_t), -1e30f); },
         "shadow casters"},
        {"the tree and light of another map", [&](std::string& bytes) { bytes = otherMap; }, "shadow casters"},
        // The root's second child made its first, behind the root's two boxes of four numbers to a lane: a walk
        // would go down it twice, and a tree of such nodes is walked without end.
        {"a child that the root holds twice",
         [&](std::string& bytes) {
             int first = 0;
             std::memcpy(&first, bytes.data() + sizeof(std::uint64_t) + 2 * 3 * 16, sizeof(first));
             put(bytes, sizeof(std::uint64_t) + 2 * 3 * 16 + sizeof(int), first);
         },
         "unsound"},
        {"two thousand batches behind the light", [&](std::string& bytes) { bytes.append(2000 * 40, '\x01'); },
         "more than a bake"},
        {"a lightmap cut short", [&](std::string& bytes) { bytes.resize(lightmap + 100); }, "cut short"},
    };
    for (const auto& [what, craft, cause] : crafted) {
        SCOPED_TRACE(what);
        std::string bytes = sound;
        craft(bytes);
        Reseal(file, bytes);
        const ino_t craftedFile = Inode(file);
        log.Clear();
        ExpectSame(*Bake(yard)->GetMesh(), *expected);
        EXPECT_NE(Inode(file), craftedFile) << "not replaced";
        EXPECT_EQ(log.Count("the stored light does not fit the map"), 1);
        EXPECT_TRUE(log.Contains(cause)) << "the cause is not named";
    }
}

} // namespace
} // namespace gloomers
