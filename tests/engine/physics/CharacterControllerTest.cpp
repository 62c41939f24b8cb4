/*
 * Drives a character controller over floors and steps, up slopes and into walls, then checks where
 * it ends up. The shared fixture stands it on a wide floor, and the tests add obstacles and call
 * Move, directly or through Walk. Move does its work at once, so position, flags and velocity are
 * read right after it, without a physics step.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/RandomGenerator.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsFixture.h"

namespace gloomers {
namespace {

constexpr float StandingHeight = 1.05f;

class PhysicsController : public PhysicsFixture {
public:
    PhysicsController() {
        AddFloor();
        Step();
    }

    /// Walks for a second, pressed down as a player is.
    Vec3 Walk(Vec3 way) {
        // Fifty frames of 0.02 s add up to one second, so an unhindered walk covers exactly the
        // given way. The downward 0.1 a frame keeps the controller on the ground where it
        // descends.
        for (int frame = 0; frame < 50; ++frame)
            controller.Move(way / 50.0f + Axis::Down * 0.1f);
        return Position();
    }
    Vec3 Position() const { return controller.GetTransform().Position(); }
    void PutAt(float x) { controller.GetTransform().SetPosition({x, StandingHeight, 0}); }

    CharacterController& controller = Add<CharacterController>("Player", {0, StandingHeight, 0});
};

TEST_F(PhysicsController, WalksAtFullSpeedOverSeamsAndSlidesAlongWalls) {
    for (int z = 0; z < 10; ++z) {
        AddBox({0, -0.5f, z}, {4, 1, 1});
        AddBox({2, 2, z}, {1, 4, 1});
    }
    // The wall's face is at x = 2 - 0.5 = 1.5 and the controller stops 0.55 short of it, at 0.95,
    // while z still gains its full 8 m.
    EXPECT_TRUE(Near(Walk({4, 0, 8}), {0.95f, StandingHeight, 8}, 0.01f));
    EXPECT_EQ(controller.Flags(), CollisionFlags::Sides | CollisionFlags::Below);
    EXPECT_TRUE(Near(controller.Velocity(), {0, 0, 8}, 0.01f));
}

TEST_F(PhysicsController, ClimbsStepsUpToItsOffsetAtAnySpeed) {
    float x = 0;
    for (const float distance : {2.0f, 12.0f}) {
        for (const float height : {0.1f, 0.25f, 0.39f, 0.45f, 1.0f}) {
            PutAt(x += 6);
            AddBox({x, height / 2, 11}, {4, height, 20});
            const bool climbs = height < controller.stepOffset;
            // The box begins at z = 11 - 10 = 1, so a step that is too high stops the walk at 1 -
            // 0.55 = 0.45. A low one raises the controller by its height and costs no distance.
            const Vec3 expected{x, StandingHeight + (climbs ? height : 0), climbs ? distance : 0.45f};
            EXPECT_TRUE(Near(Walk({0, 0, distance}), expected, 0.06f)) << height << " at " << distance;
        }
    }
}

TEST_F(PhysicsController, ClimbsAndStandsOnGentleSlopesAndSlidesOffSteepOnes) {
    // The plate rises towards +z and meets the floor at z = 3, so at z = 10 it is 7 * tan 35° =
    // 4.9 m high.
    AddBox({0, 0, 3}, {4, 0.01f, 40}, {-35, 0, 0});
    const Vec3 onSlope = Walk({0, 0, 10});
    EXPECT_NEAR(onSlope.z, 10, 0.01f);
    EXPECT_GT(onSlope.y, 5);
    EXPECT_TRUE(Near(Walk({}), onSlope));

    AddBox({20, 0, 3}, {4, 0.01f, 40}, {-55, 0, 0});
    PutAt(20);
    EXPECT_LT(Walk({0, 0, 10}).y, StandingHeight + controller.stepOffset);
    controller.GetTransform().SetPosition({20, 5, 4.5f});
    Walk({});
    EXPECT_NEAR(Walk({}).y, StandingHeight, 0.01f);
}

TEST_F(PhysicsController, ReportsACeilingAndTellsItsObjectWhatItHit) {
    struct Bumper : Component {
        ControllerColliderHit last;
        void OnControllerColliderHit(const ControllerColliderHit& hit) override { last = hit; }
    };
    const auto& bumper = controller.GetObject().AddComponent<Bumper>();
    AddBox({0, 3, 0}, Vec3{1}).isTrigger = true;
    const Collider& ceiling = AddBox({0, 5, 0}, {9, 0.02f, 9});

    // The ceiling's underside is at 4.99, which leaves the centre at 4.99 - 1.05 = 3.94. The
    // trigger on the way must not stop it sooner.
    EXPECT_EQ(controller.Move({0, 500, 0}), CollisionFlags::Above);
    EXPECT_FALSE(controller.IsGrounded());
    EXPECT_NEAR(Position().y, 3.94f, 0.01f);
    EXPECT_EQ(bumper.last.collider, &ceiling);
    EXPECT_TRUE(Near(bumper.last.normal, Axis::Down));
}

TEST_F(PhysicsController, IsPushedOutOfWhatOverlapsItButNeverThroughAWall) {
    controller.GetTransform().SetPosition({0, 0.3f, 0});
    controller.Move({});
    EXPECT_NEAR(Position().y, StandingHeight, 0.01f);

    AddBox({1, 2, 0}, {0.1f, 4, 20});
    Collider& piston = AddBox({-2, 2, 0}, {2, 4, 20});
    // The piston's face ends beyond x = 0.65 and the wall's is at 0.95, so the gap becomes too
    // narrow for the controller. It may then stay overlapped, but must not be pushed out through
    // the wall.
    for (float x = -2; x < -0.3f; x += 0.05f) {
        piston.GetTransform().SetPosition({x, 2, 0});
        controller.Move({});
        ASSERT_LT(Position().x, 0.45f);
    }

    // Disabled, it stays wherever it is put, even inside the wall.
    controller.SetEnabled(false);
    controller.GetTransform().SetPosition({1, StandingHeight, 0});
    EXPECT_EQ(controller.Move({0.5f, 0, 0}), CollisionFlags::None);
    Step();
    EXPECT_TRUE(Near(Position(), {1, StandingHeight, 0}));
}

TEST_F(PhysicsController, NeitherTunnelsNorSticksInAClutteredRoom) {
    for (int side = 0; side < 4; ++side)
        AddBox(Math::Euler(0, side * 90.0f, 0) * Vec3{0, 20, 8}, {17, 40, 0.05f}, {0, side * 90.0f, 0});
    RandomGenerator random(3);
    for (int i = 0; i < 14; ++i) {
        const Vec3 place = Math::Euler(0, i * 26.0f, 0) * Vec3{0, 0.3f, random.Range(3.5f, 7.0f)};
        AddBox(place, {random.Range(0.05f, 3.0f), 1.5f, 1}, random.InsideUnitSphere() * 90.0f);
    }

    float travelled = 0;
    for (int move = 0; move < 5000; ++move) {
        const Vec3 before = Position();
        // Every fiftieth move is scaled by 30, enough to cross the 16 m room in one call and jump
        // its 5 cm walls if only the end were tested.
        const Vec3 way = Math::Flat(random.OnUnitSphere()) * (move % 50 == 0 ? 30.0f : 0.8f);
        controller.Move(way + Axis::Up * random.Range(-0.6f, 0.3f));
        travelled += glm::distance(before, Position());
        ASSERT_LT(std::max(std::abs(Position().x), std::abs(Position().z)), 7.5f) << "move " << move;
        ASSERT_EQ(Physics::OverlapShape(controller.WorldShape()).size(), 1u) << "move " << move;
    }
    // Over half a metre a move on average: a controller stuck in one place would pass the checks
    // above.
    EXPECT_GT(travelled, 2500);
}

TEST_F(PhysicsController, RefusesAMotionThatIsNotFinite) {
    EXPECT_THROW(controller.Move({std::nanf(""), 0, 0}), std::invalid_argument);
    EXPECT_THROW(controller.Move({0, -Math::Infinity, 0}), std::invalid_argument);
    EXPECT_TRUE(Near(Walk({1, 0, 0}), {1, StandingHeight, 0}, 0.01f));
}

} // namespace
} // namespace gloomers
