/*
 * Checks what rays, casts and overlaps report against hand-computed geometry. Most tests place
 * colliders and query them at once, with no physics step between, so a query has to see the scene
 * as it stands. The last test needs no world and compares the separation function with a sampled
 * answer.
 */
#include "engine/core/RandomGenerator.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsFixture.h"

namespace gloomers {
namespace {

using ::testing::ElementsAre;
using PhysicsQuery = PhysicsFixture;

TEST_F(PhysicsQuery, RaysMeetEachShapeWhereItsScaledSurfaceIs) {
    Collider& box = AddBox({0, 0, 10}, {2, 2, 2}, {0, 45, 0});
    Collider& sphere = Add<SphereCollider>("Sphere", {10, 0, 0});
    // Only y is stretched, yet the ray along x below meets the surface at 8, so the radius is 2 on
    // all sides: a sphere stays round and takes its largest scale.
    sphere.GetTransform().SetLocalScale({1, 4, 1});
    Collider& capsule = Add<CapsuleCollider>("Capsule", {0, 10, 0});

    const auto onBox = Physics::Raycast({0.5f, 0, 0}, {0, 0, 3});
    ASSERT_TRUE(onBox);
    EXPECT_EQ(onBox->collider, &box);
    // The turned box's near edge is at z = 10 - √2, and half a metre to the side its face lies 0.5
    // further back. The direction has length 3, but the distance is still in metres.
    EXPECT_NEAR(onBox->distance, 10.5f - std::sqrt(2.0f), 1e-3);
    EXPECT_TRUE(Near(onBox->normal, glm::normalize(Vec3{1, 0, -1})));
    EXPECT_TRUE(Near(Physics::Raycast({}, Axis::Right).value().point, {8, 0, 0}));
    EXPECT_TRUE(Near(Physics::Raycast({}, Axis::Up).value().point, {0, 9, 0}));
    EXPECT_TRUE(Near(capsule.ClosestPoint({5, 10.3f, 0}), {0.5f, 10.3f, 0}));

    EXPECT_FALSE(Physics::Raycast({}, Axis::Right, 7.9f));
    EXPECT_FALSE(Physics::Raycast({0.51f, 0, 0}, Axis::Up));
    EXPECT_FALSE(Physics::Raycast({}, {}));
}

TEST_F(PhysicsQuery, CastsMissWhatTheyStartInAndListTheRestNearestFirst) {
    AddBox({0, 0, 9}, Vec3{2});
    AddBox({}, Vec3{2});
    Add<SphereCollider>("Around", {0, 0, 0.1f});
    AddBox({0, 0, 5}, Vec3{2});

    std::vector<float> distances;
    for (const RaycastHit& hit : Physics::RaycastAll({}, Axis::Forward))
        distances.push_back(hit.distance);
    EXPECT_THAT(distances, ElementsAre(4, 8));
    EXPECT_NEAR(Physics::SphereCast({}, 0.5f, Axis::Forward).value().distance, 3.5f, 1e-3);
    // The centre passes 0.3 m outside the box's edge at x = 1, so the sphere touches that edge
    // when it is √(0.5² - 0.3²) = 0.4 m short of it: 4 - 0.4 = 3.6.
    EXPECT_NEAR(Physics::SphereCast({1.3f, 0, 0}, 0.5f, Axis::Forward).value().distance, 3.6f, 1e-3);
}

TEST_F(PhysicsQuery, TriggersAreSeenUnlessIgnoredAndMasksChooseLayers) {
    Collider& trigger = AddBox({0, 0, 3}, Vec3{1});
    trigger.isTrigger = true;
    Collider& wall = AddBox({0, 0, 6}, Vec3{1});
    wall.GetObject().SetLayer(31);

    EXPECT_EQ(Physics::Raycast({}, Axis::Forward).value().collider, &trigger);
    EXPECT_EQ(Physics::Raycast({}, Axis::Forward, 10, Layers::All, Triggers::Ignore).value().collider, &wall);
    EXPECT_THAT(Physics::OverlapSphere({}, 10), ElementsAre(&trigger, &wall));
    EXPECT_THAT(Physics::OverlapSphere({}, 10, Layers::Bit(31)), ElementsAre(&wall));
    EXPECT_THAT(Physics::OverlapSphere({}, 10, Layers::All, Triggers::Ignore), ElementsAre(&wall));
}

TEST_F(PhysicsQuery, OverlapsAreExactAndComeInCreationOrder) {
    std::vector<Ref<Collider>> made;
    for (int i = 0; i < 150; ++i)
        made.emplace_back(AddBox({i * 37 % 20, 0, i * 11 % 20}, Vec3{1}));
    // Switching a collider off and on must not move it to the end of the results.
    made[0]->SetEnabled(false);
    made[0]->SetEnabled(true);
    EXPECT_EQ(Physics::OverlapSphere({}, 100), made);

    // The long side runs towards +x and -z. The point {103, 0, 3} lies inside the box's
    // axis-aligned bounds but far from its surface, so a test of bounds alone would report it.
    AddBox({100, 0, 0}, {10, 1, 1}, {0, 45, 0});
    EXPECT_TRUE(Physics::OverlapSphere({103, 0, 3}, 1).empty());
    EXPECT_TRUE(Physics::OverlapShape({.centre = {103, 0, 3}, .halfExtents = Vec3{1}}).empty());
    EXPECT_EQ(Physics::OverlapShape({.centre = {103, 0, -3}, .halfExtents = Vec3{1}}).size(), 1u);
}

TEST_F(PhysicsQuery, ChangesAreSeenWithoutWaitingForAStep) {
    SceneObject& parent = SceneObject::Create("Parent");
    auto& box = parent.CreateChild("Child", {0, 0, 5}).AddComponent<BoxCollider>();
    // A miss gives the distance of a default hit, so 0 below means that nothing was found.
    const auto distance = [] { return Physics::Raycast({}, Axis::Forward).value_or(RaycastHit{}).distance; };
    EXPECT_EQ(distance(), 4.5f);
    parent.GetTransform().SetPosition({0, 0, 50});
    EXPECT_EQ(distance(), 54.5f);
    box.size.z = 10;
    box.ShapeChanged();
    EXPECT_EQ(distance(), 50);
    box.GetObject().SetLayer(Layers::IgnoreRaycast);
    EXPECT_EQ(distance(), 0);
    box.GetObject().SetLayer(7);
    EXPECT_EQ(distance(), 50);
    parent.SetActive(false);
    EXPECT_EQ(distance(), 0);
    parent.SetActive(true);
    DestroyImmediate(parent);
    EXPECT_EQ(distance(), 0);
}

TEST(PhysicsGeometry, TheGapOfACapsuleIsThatOfItsNearestSphere) {
    RandomGenerator random(7);
    for (int trial = 0; trial < 300; ++trial) {
        const RoundedBox box{
            {}, Math::Euler(random.InsideUnitSphere() * 180.0f), glm::abs(random.InsideUnitSphere()) * 2.0f};
        const Vec3 a = random.OnUnitSphere() * 4.0f;
        const Vec3 b = random.OnUnitSphere() * 4.0f;
        float nearest = Math::Infinity;
        // Samples are at most 8 * 0.002 = 0.016 m apart, which keeps the error within the
        // tolerance. The limit just above 1 keeps the last sample despite rounding.
        for (float t = 0; t <= 1.001f; t += 0.002f)
            nearest = std::min(nearest, Separation(RoundedBox::Sphere(Math::Lerp(a, b, t), 0.3f), box).distance);
        const float gap = Separation(RoundedBox::Capsule(a, b, 0.3f), box).distance;
        // Below -0.3 the capsule's core line itself enters the box, and freeing the whole capsule
        // can take more than freeing its deepest sphere. Both values are cut off there.
        ASSERT_NEAR(std::max(gap, -0.3f), std::max(nearest, -0.3f), 0.01f) << "trial " << trial;
    }
}

} // namespace
} // namespace gloomers
