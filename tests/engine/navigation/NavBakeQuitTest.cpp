/*
 * Counts how often a full bake asks whether to quit, then quits at each of those questions in turn
 * and checks that the bake stops there with nothing in the cache.
 */
#include "engine/core/Quitting.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/PhysicsFixture.h"

#include <filesystem>

namespace gloomers {
namespace {

namespace fs = std::filesystem;

using NavBakeQuit = PhysicsFixture;

TEST_F(NavBakeQuit, AQuitEndsABakeBetweenItsStagesAndNothingIsStored) {
    const fs::path cache = dataFolder / "cache";
    const auto stored = [&] { return fs::exists(cache) ? std::distance(fs::directory_iterator(cache), {}) : 0; };
    const auto furnish = [] {
        AddFloor(40);
        AddBox({5, 1, 0}, {6, 2, 6});
    };

    furnish();
    int asked = 0;
    // Never true, so this bake runs to its end and only counts.
    world->WatchForQuit([&] { return ++asked < 0; });
    NavMesh::Bake();
    ASSERT_EQ(stored(), 1);
    const int stages = asked;
    ASSERT_GE(stages, 4);

    for (int quitAt = 1; quitAt <= stages; ++quitAt) {
        SCOPED_TRACE(quitAt);
        // A stored bake would be reused and skip the stages.
        fs::remove_all(cache);
        Relaunch();
        furnish();
        asked = 0;
        world->WatchForQuit([&] { return ++asked == quitAt; });
        EXPECT_THROW(NavMesh::Bake(), Quitting);
        // No further question may follow the one that was answered with yes.
        EXPECT_EQ(asked, quitAt);
        EXPECT_EQ(stored(), 0);
    }
}

} // namespace
} // namespace gloomers
