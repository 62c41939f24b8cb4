#include "engine/navigation/NavLink.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/PhysicsFixture.h"
#include "support/CacheDamage.h"

#include <sys/stat.h>

namespace gloomers {
namespace {

namespace fs = std::filesystem;

/// Tells a file that was written anew from one that was only read.
ino_t Inode(const fs::path& file) {
    struct stat status {};
    return ::stat(file.c_str(), &status) == 0 ? status.st_ino : 0;
}

/// A floor 40 across with a block on it, and a link up onto the block.
class NavBakeCache : public PhysicsFixture {
protected:
    NavBakeCache() {
        AddFloor(40);
        link.end = {-9, 2, 0};
        link.bidirectional = true;
    }

    /// Bakes, and sums up the mesh as the routes and heights that it gives.
    static std::string Bake() {
        NavMesh::Bake();
        std::string summary;
        for (const Vec3& goal : {Vec3(8, 2, 0), Vec3(-15, 0, 15), Vec3(0, 0, -18)})
            for (const Vec3& corner : NavMesh::CalculatePath({-15, 0, -15}, goal).corners)
                summary += fmt::format("({} {} {}) ", corner.x, corner.y, corner.z);
        for (float x = -18; x <= 18; x += 3)
            for (float z = -18; z <= 18; z += 3)
                summary += fmt::format("{} ", NavMesh::SamplePosition({x, 3, z}, 4).value_or(Vec3(-1)).y);
        return summary;
    }

    std::vector<fs::path> Files() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(dataFolder / "cache"))
            if (entry.path().filename().string().starts_with("navigation-"))
                files.push_back(entry.path());
        return files;
    }

    BoxCollider& block = AddBox({5, 1, 0}, {6, 2, 6});
    NavLink& link = Add<NavLink>("Link", {-12, 0, 0});
};

TEST_F(NavBakeCache, ABakeIsReusedUntilTheMapChangesAndADamagedOrStaleOneIsBakedAgain) {
    const std::string expected = Bake();
    ASSERT_EQ(Files().size(), 1u);
    const fs::path file = Files().front();
    const ino_t stored = Inode(file);
    EXPECT_EQ(Bake(), expected);
    EXPECT_EQ(Inode(file), stored) << "baked and written again";

    block.GetTransform().SetPosition({-5, 1, 0});
    EXPECT_NE(Bake(), expected);
    const fs::path foreign = Files().front() == file ? Files().back() : Files().front();
    block.GetTransform().SetPosition({5, 1, 0});
    link.bidirectional = false;
    Bake();
    EXPECT_EQ(Files().size(), 3u);
    link.bidirectional = true;

    for (const CacheDamage damage : AllCacheDamage) {
        SCOPED_TRACE(Describe(damage));
        Damage(file, damage, foreign);
        const ino_t damaged = Inode(file);
        EXPECT_EQ(Bake(), expected);
        EXPECT_NE(Inode(file), damaged) << "not replaced";
    }
}

} // namespace
} // namespace gloomers
