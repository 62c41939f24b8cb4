/*
 * Lets rigid bodies fall, bounce, swing and be pushed, then compares them with simple mechanics.
 * Tests set a body up, advance the world by frames or seconds, and read its transform and
 * velocity. A frame is one physics step of 0.02 s, except in the interpolation test.
 */
#include "engine/physics/BallJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsFixture.h"

namespace gloomers {
namespace {

using PhysicsBody = PhysicsFixture;

TEST_F(PhysicsBody, ForceModesDifferInMassAndDuration) {
    // A push of 100 on a mass of 4 for one step of 0.02 s: Force gives 100 / 4 * 0.02 = 0.5 m/s,
    // Acceleration leaves out the mass, Impulse leaves out the time and VelocityChange both. After
    // 50 steps, one second, the distance equals the speed.
    const std::pair<ForceMode, float> speeds[] = {{ForceMode::Force, 0.5f},
                                                  {ForceMode::Acceleration, 2},
                                                  {ForceMode::Impulse, 25},
                                                  {ForceMode::VelocityChange, 100}};
    for (const auto& [mode, speed] : speeds) {
        auto& body = Add<RigidBody>("Shot", {});
        body.mass = 4;
        body.useGravity = false;
        body.AddForce({100, 0, 0}, mode);
        Step(50);
        EXPECT_TRUE(Near(body.GetTransform().Position(), {speed, 0, 0}));
    }
}

TEST_F(PhysicsBody, FallsLandsRestsAndFallsAgainWhenTheFloorGoes) {
    Collider& floor = AddFloor();
    auto& crate = Add<BoxCollider>("Crate", {0, 8, 0});
    // The box sits above its object's origin, so the crate at rest has its position at height
    // zero.
    crate.center = {0, 0.5f, 0};
    auto& body = crate.GetObject().AddComponent<RigidBody>();
    const auto& diary = crate.GetObject().AddComponent<ContactDiary>();
    const auto& floorDiary = floor.GetObject().AddComponent<ContactDiary>();

    Step(50);
    EXPECT_TRUE(Near(body.velocity, {0, -9.81f, 0}));
    RunFor(5);
    EXPECT_TRUE(Near(crate.GetTransform().Position(), {}, 0.1f));
    EXPECT_TRUE(Near(diary.lastNormal, Axis::Up, 0.05f));
    EXPECT_TRUE(Near(floorDiary.lastNormal, Axis::Down, 0.05f));
    EXPECT_GT(diary.stays, 100);

    floor.SetEnabled(false);
    RunFor(1);
    EXPECT_LT(crate.GetTransform().Position().y, -4);
    EXPECT_EQ(diary.entries.front(), "hit Box");
    EXPECT_EQ(diary.entries.back(), "leave Box");
}

TEST_F(PhysicsBody, AFastBallBouncesOffAThinWallButPassesTriggersAndIgnoredLayers) {
    AddBox({0, 0, 10}, {9, 9, 1}).isTrigger = true;
    AddBox({0, 0, 20}, {9, 9, 1}).GetObject().SetLayer(9);
    Physics::IgnoreLayerCollision(9, Layers::Default);
    // At 200 m/s the ball moves 4 m a step, from z = 28 to 32, and would skip this 5 cm wall if
    // contacts were only sought where steps end.
    AddBox({0, 0, 31}, {9, 9, 0.05f});
    RigidBody& ball = AddBall({}, 0.15f);
    ball.useGravity = false;
    ball.bounciness = 0.5f;
    ball.velocity = {0, 0, 200};

    ASSERT_TRUE(RunUntil([&] { return ball.velocity.z < 0; }, 1));
    EXPECT_NEAR(ball.GetTransform().Position().z, 29, 2);
    EXPECT_NEAR(ball.velocity.z, -100, 5);
}

TEST_F(PhysicsBody, TheGameMayMoveItOrHoldItAtAnyTime) {
    RigidBody& ball = AddBall({});
    ball.useGravity = false;
    ball.velocity = {1, 0, 0};
    Step(10);
    ball.GetTransform().SetPosition({0, 50, 0});
    Step(50);
    EXPECT_TRUE(Near(ball.GetTransform().Position(), {1, 50, 0}));

    ball.isKinematic = true;
    ball.AddForce({9, 9, 9}, ForceMode::Impulse);
    Step(10);
    ball.isKinematic = false;
    Step(50);
    // Neither the impulse given while it was held nor its earlier 1 m/s may come back on release.
    EXPECT_TRUE(Near(ball.GetTransform().Position(), {1, 50, 0}));
}

TEST_F(PhysicsBody, AnInterpolatedBodyMovesEvenlyAtAnyFrameRate) {
    frameTime = 1.0 / 120;
    RigidBody& ball = AddBall({});
    ball.useGravity = false;
    ball.interpolate = true;
    ball.velocity = {120, 0, 0};
    Step(10);
    // A physics step carries the ball 2.4 m but a frame lasts only 1/120 s, so without
    // interpolation it would move 0 or 2.4 m a frame instead of 1. Turning it each frame must not
    // upset that.
    for (int frame = 0; frame < 12; ++frame) {
        const float before = ball.GetTransform().Position().x;
        ball.GetTransform().Rotate({5, 0, 0});
        Step();
        EXPECT_NEAR(ball.GetTransform().Position().x - before, 1, 0.01f);
    }
}

TEST_F(PhysicsBody, ExplosionsFadeWithDistanceAndOffCentrePushesSpin) {
    RigidBody& near = AddBall({2, 0, 0});
    RigidBody& far = AddBall({0, 0, 11});
    for (RigidBody* body : {&near, &far})
        body->AddExplosionForce(10, {}, 10, 2, ForceMode::VelocityChange);
    // The strength fades to 10 * (1 - 2 / 10) = 8, measured from the true centre. The direction is
    // taken from 2 m below it, which gives {2, 2, 0}. The other ball is beyond the radius of 10.
    EXPECT_TRUE(Near(near.velocity, glm::normalize(Vec3{1, 1, 0}) * 8.0f));
    EXPECT_TRUE(Near(far.velocity, {}));

    far.AddForceAtPosition(Axis::Forward, {0, 0.5f, 11}, ForceMode::Impulse);
    Step(5);
    EXPECT_NEAR(far.velocity.z, 1, 1e-3);
    EXPECT_GT(far.GetTransform().Up().z, 0.1f) << "its top leans the way it was pushed";
}

TEST_F(PhysicsBody, JointedLimbsHangTogetherWithinTheirLimits) {
    Ref<RigidBody> previous;
    for (const float x : {1.0f, 3.0f}) {
        RigidBody& limb = AddBall({x, 10, 0});
        limb.drag = 2;
        auto& joint = limb.GetObject().AddComponent<BallJoint>();
        // Null for the first limb, which therefore hangs from a fixed point in the world at {0,
        // 10, 0}. The second hangs from the first at {2, 10, 0}.
        joint.connectedBody = previous;
        joint.anchor = Axis::Left;
        joint.axis = Axis::Right;
        joint.swingLimit = 30;
        previous = limb;
    }
    RunFor(5);
    // Two metres at 30 degrees below the horizon, and one at 60.
    EXPECT_TRUE(Near(previous->GetTransform().Position(), {2.23f, 8.13f, 0}, 0.25f));
}

} // namespace
} // namespace gloomers
