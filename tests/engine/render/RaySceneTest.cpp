/*
 * Checks RayScene against a plain loop over its triangles, 400 random ones and 50 copies of the
 * first. For 300 random rays the nearest distance and the answer of Blocked must agree with that
 * loop, and AnythingAbove must find what Nearest hit.
 */
#include "engine/render/bake/RayScene.h"

#include "engine/core/RandomGenerator.h"

#include <glm/gtx/intersect.hpp>
#include <gtest/gtest.h>

namespace gloomers {
namespace {

TEST(RenderRays, AgreeWithTestingEveryTriangle) {
    constexpr float Reach = 12;
    RandomGenerator random(3);
    std::vector<RayScene::Triangle> triangles;
    for (int i = 0; i < 400; ++i)
        triangles.push_back(
            {random.InsideUnitSphere() * 10.0f, random.OnUnitSphere() * 2.0f, random.OnUnitSphere() * 2.0f});
    // Triangles in one place cannot be told apart by their position.
    triangles.insert(triangles.end(), 50, triangles.front());
    const RayScene scene(triangles);

    int hits = 0;
    for (int i = 0; i < 300; ++i) {
        const Vec3 origin = random.InsideUnitSphere() * 10.0f;
        // Every fourth ray runs along an axis, so two parts of its direction are zero.
        const Vec3 direction = i % 4 == 0 ? Axis::Down : random.OnUnitSphere();
        // Stays at Reach if nothing is hit, which is also what a miss counts as below.
        float nearest = Reach;
        for (const auto& [corner, edge1, edge2] : triangles) {
            Vec2 place;
            float distance = 0;
            if (glm::intersectRayTriangle(origin, direction, corner, corner + edge1, corner + edge2, place, distance) &&
                distance > 0)
                nearest = std::min(nearest, distance);
        }
        const auto hit = scene.Nearest(origin, direction, Reach);
        EXPECT_NEAR(hit ? hit->distance : Reach, nearest, 1e-3f);
        EXPECT_EQ(scene.Blocked(origin, direction, Reach), nearest < Reach);
        EXPECT_TRUE(!hit || scene.AnythingAbove(origin, direction, hit->distance + 0.01f));
        hits += hit ? 1 : 0;
    }
    // Guards against rays that hardly hit anything, where the comparisons above would show little.
    EXPECT_GT(hits, 50);
    EXPECT_FALSE(RayScene().Blocked({}, Axis::Up, Reach));
}

} // namespace
} // namespace gloomers
