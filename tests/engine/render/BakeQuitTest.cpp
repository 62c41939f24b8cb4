/*
 * Bakes the light of a small yard while a quit callback counts how often it is asked. A first bake
 * runs to its end, to show that it stores one cache entry and asks at least five times. Then one
 * bake for each of the first five questions is told to quit there, and must throw Quitting, ask
 * nothing more and store nothing.
 */
#include "engine/core/Quitting.h"
#include "engine/render/Shapes.h"
#include "engine/render/bake/BakeCache.h"
#include "support/WorldFixture.h"

#include <filesystem>

namespace gloomers {
namespace {

namespace fs = std::filesystem;

/// A floor and a wall in the sun.
BakeInput Yard() {
    BakeInput input;
    input.pieces.push_back({Share(Shapes::Box({20, 1, 20})), glm::translate(Mat4(1), Vec3(0, -0.5f, 0)), {}, true});
    input.pieces.push_back({Share(Shapes::Box({1, 3, 8})), glm::translate(Mat4(1), Vec3(3, 1.5f, 0)), {}, true});
    return input;
}

using LightBakeQuit = WorldFixture;

TEST_F(LightBakeQuit, AQuitEndsABakeBetweenItsStepsAndNothingIsStored) {
    Lighting lighting;
    lighting.toSun = glm::normalize(Vec3(1, 2, 1));
    lighting.sunColor = Vec3(0.5f);
    const BakeInput yard = Yard();
    const fs::path cache = dataFolder / "cache";
    const auto stored = [&] { return fs::exists(cache) ? std::distance(fs::directory_iterator(cache), {}) : 0; };

    int asked = 0;
    // Answers no for as long as the count stays positive, so this bake is only counted.
    world->WatchForQuit([&] { return ++asked < 0; });
    BakeOrReuse(yard, lighting, {});
    ASSERT_EQ(stored(), 1);
    // Before each of its passes at least, of which the lightmap has three and the whole bake five.
    ASSERT_GE(asked, 5);

    for (int quitAt = 1; quitAt <= 5; ++quitAt) {
        SCOPED_TRACE(quitAt);
        // Without the entry of the bake before, the count of zero below speaks of this bake alone.
        fs::remove_all(cache);
        Relaunch();
        asked = 0;
        world->WatchForQuit([&] { return ++asked == quitAt; });
        EXPECT_THROW(BakeOrReuse(yard, lighting, {}), Quitting);
        EXPECT_EQ(asked, quitAt) << "the bake went on after the quit";
        EXPECT_EQ(stored(), 0);
    }
}

} // namespace
} // namespace gloomers
