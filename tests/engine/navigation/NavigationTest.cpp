/*
 * Bakes small yards and checks the paths on them and the agents that walk them. The mesh is shared
 * by everything in the world, so a test sets up its solids and links first, then bakes, and then
 * adds agents; the last test shows what an agent does when the mesh comes later or goes away.
 * Agents move as frames are stepped, and the tests compare their places and remaining distances
 * with what the yard's measures allow.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavLink.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/PhysicsFixture.h"

namespace gloomers {
namespace {

/// A yard 40 across, with a thin wall from its west side to x = 10.
class NavigationYard : public PhysicsFixture {
public:
    NavigationYard() {
        AddFloor(40);
        AddBox({-5, 2, 0}, {30, 4, 0.1f});
    }

    static NavAgent& AddAgent(Vec3 position) {
        auto& agent = Add<NavAgent>("Agent", position);
        agent.speed = 10;
        return agent;
    }
    static Vec3 PositionOf(const NavAgent& agent) { return agent.GetTransform().Position(); }
    // An agent without a destination has a remaining distance of 0 and would count as arrived at
    // once, so set the destination first.
    bool Arrives(const NavAgent& agent) {
        return RunUntil([&] { return agent.RemainingDistance() <= agent.stoppingDistance; });
    }
};

TEST_F(NavigationYard, PathsGoRoundStaticSolidsOnlyAndUpRamps) {
    // The trigger and the kinematic ball both fill the gap east of the wall, the one way round it.
    // If either counted as a static solid, the path below could not be complete.
    AddBox({15, 1, 0}, {12, 2, 2}).isTrigger = true;
    AddBall({15, 1, 0}, 6).isKinematic = true;
    AddBox({-10, 1.5f, 15}, {8, 3, 8});
    // Tilted by 18 degrees, the ramp rises westwards by about 9.8 * sin 18 = 3 and so meets the
    // block's top at x = -6.
    AddBox({-1.4f, 1.4f, 15}, {9.8f, 0.2f, 4}, {0, 0, -18});
    NavMesh::Bake();

    const NavPath around = NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5});
    EXPECT_EQ(around.status, NavPathStatus::Complete);
    // Round the wall's end at x = 10 each half is at least the root of 10² + 5², about 11.2. The
    // rest is the room kept from the wall.
    EXPECT_NEAR(around.Length(), 24.5f, 1.5f);
    const NavPath up = NavMesh::CalculatePath({0, 0, -5}, {-10, 3, 15});
    EXPECT_EQ(up.status, NavPathStatus::Complete);
    EXPECT_TRUE(Near(up.corners.back(), {-10, 3, 15}, 0.06f));
}

TEST_F(NavigationYard, NoGroundLiesInsideSolidsAndSeedsDropWhatIsCutOff) {
    AddBox({0, 3, -12}, {10, 6, 10});
    NavMesh::Bake();
    // The box's sides are 5 away and its top 6, so nothing lies within 4 unless the bake left
    // ground inside the box.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, -12}, 4));
    EXPECT_TRUE(Near(NavMesh::SamplePosition({0, 7, -12}).value(), {0, 6, -12}, 0.06f));
    // The top is ground but has no way up, so the path ends as near as it can get.
    EXPECT_EQ(NavMesh::CalculatePath({15, 0, 0}, {0, 6, -12}).status, NavPathStatus::Partial);

    // Only ground that can be reached from the seed stays. The top goes, and the same question now
    // finds the floor.
    NavMesh::Bake({.seeds = {{15, 0, 0}}});
    EXPECT_NEAR(NavMesh::SamplePosition({0, 7, -12}).value().y, 0, 0.06f);
    // With no distance given the search reaches even from x = 500. The ground ends a little short
    // of the floor's edge at 20.
    EXPECT_TRUE(Near(NavMesh::SamplePosition({500, 0, 5}).value(), {19.3f, 0, 5}, 0.5f));
}

TEST_F(NavigationYard, AnAgentWalksRoundAtItsSpeedAndStopsShort) {
    NavMesh::Bake();
    NavAgent& agent = AddAgent({0, 0, -5});
    agent.stoppingDistance = 2;
    EXPECT_EQ(agent.RemainingDistance(), 0);
    ASSERT_TRUE(agent.SetDestination({0, 0, 5}));
    EXPECT_GT(agent.RemainingDistance(), 20);

    RunFor(0.8);
    EXPECT_NEAR(glm::length(agent.Velocity()), 10, 0.1f);
    EXPECT_LT(Math::Angle(agent.GetTransform().Forward(), agent.Velocity()), 2);
    agent.isStopped = true;
    // At a speed of 10 even a short glide would show, so stopping must take hold at once.
    const Vec3 held = PositionOf(agent);
    RunFor(1);
    EXPECT_TRUE(Near(PositionOf(agent), held));

    agent.isStopped = false;
    ASSERT_TRUE(Arrives(agent));
    // Time to come to rest, as the agent may still be moving when it gets within the stopping
    // distance.
    RunFor(1);
    EXPECT_NEAR(glm::distance(PositionOf(agent), {0, 0, 5}), 1.8f, 0.3f);
}

TEST_F(NavigationYard, AnAgentCatchesATargetThatDriftsThroughAWallEvenInLongFrames) {
    frameTime = 0.2;
    NavMesh::Bake();
    NavAgent& agent = AddAgent({-10, 0, -10});
    // The target moves 0.4 in each frame of 0.2 s, a speed of 2 against the agent's 10. It passes
    // through the wall at z = 0, where the agent has to go the long way round. It also floats at a
    // height of 1, so it must be brought down to the ground.
    for (float z = -8; z < 8; z += 0.4f) {
        agent.SetDestination({-10, 1, z});
        Step();
    }
    ASSERT_TRUE(Arrives(agent));
    EXPECT_TRUE(Near(PositionOf(agent), {-10, 0, 7.8f}, 0.4f));
}

TEST_F(NavigationYard, AgentsPassEachOtherAndAPackSpreadsOut) {
    NavMesh::Bake();
    NavAgent& east = AddAgent({-10, 0, 10});
    NavAgent& west = AddAgent({10, 0, 10});
    east.SetDestination({10, 0, 10});
    west.SetDestination({-10, 0, 10});
    std::vector<NavAgent*> pack;
    for (int i = 0; i < 20; ++i) {
        // All twenty start on one spot and share one goal, so they have to find room both on the
        // way and at the end.
        pack.push_back(&AddAgent({0, 0, -10}));
        pack.back()->SetDestination({-10, 0, -10});
    }

    for (int frame = 0; frame < 150; ++frame) {
        Step();
        // Checked in every frame, since the two walk towards each other on one line and could pass
        // through one another between start and end.
        ASSERT_GT(glm::distance(PositionOf(east), PositionOf(west)), 1.0f);
    }
    EXPECT_TRUE(Near(PositionOf(east), {10, 0, 10}, 0.2f));
    float smallestGap = Math::Infinity;
    for (const NavAgent* one : pack) {
        // The pack can't all stand on the goal, so being near it is enough.
        EXPECT_LT(one->RemainingDistance(), 6);
        for (const NavAgent* two : pack)
            if (one != two)
                smallestGap = std::min(smallestGap, glm::distance(PositionOf(*one), PositionOf(*two)));
    }
    EXPECT_GT(smallestGap, 1.0f);
}

TEST_F(NavigationYard, OverlappingAgentsPartWhereverTheyStandAndHoweverLarge) {
    NavMesh::Bake();
    struct Pair {
        Vec3 one;
        Vec3 two;
        float radius; ///< Of the first; the second keeps the default.
    };
    // Side by side, one behind the other, across the origin and at negative places; and a large agent east of a small
    // one, which the small one's reach alone would not find.
    const Pair pairs[] = {{{-0.15f, 0, 5}, {0.15f, 0, 5}, 0.7f},
                          {{12, 0, -10}, {12, 0, -9.7f}, 0.7f},
                          {{-6.3f, 0, -6}, {-6, 0, -6.3f}, 0.7f},
                          {{-14, 0, 12}, {-14, 0, 12}, 0.7f},
                          {{7.4f, 0, -15}, {4, 0, -15}, 3}};
    std::vector<std::pair<NavAgent*, NavAgent*>> agents;
    for (const Pair& pair : pairs) {
        agents.emplace_back(&AddAgent(pair.one), &AddAgent(pair.two));
        agents.back().first->radius = pair.radius;
    }

    // No agent has a destination, so they move only to part. The fourth pair stands on one spot
    // and has no direction between the two to go by; in the fifth they are 3.4 apart, and the
    // first has a radius of 3.
    RunFor(1);
    for (const auto& [one, two] : agents)
        EXPECT_GT(glm::distance(PositionOf(*one), PositionOf(*two)), 0.95f * (one->radius + two->radius))
            << PositionOf(*one).x << ", " << PositionOf(*one).z;
}

TEST_F(NavigationYard, AnAgentLeapsAlongALinkAndNamesItsArea) {
    AddBox({0, 2, -12}, {8, 4, 8});
    auto& link = Add<NavLink>("Link", {7, 0, -12});
    // The end is relative to the link's own place: 7 - 5 = 2, which is on top of the box.
    link.end = {-5, 4, 0};
    // The link is the one way up from the seed, so the bake must follow links too, or the top
    // would be dropped.
    NavMesh::Bake({.seeds = {{15, 0, 0}}});
    NavAgent& agent = AddAgent({15, 0, -12});
    agent.SetDestination({-2, 4, -12});

    // The area is there only during the leap, so the run has to stop in the middle of it.
    ASSERT_TRUE(RunUntil([&] { return agent.OffMeshLinkArea().has_value(); }));
    EXPECT_EQ(agent.OffMeshLinkArea(), NavMesh::AreaFromName("Jump"));
    ASSERT_TRUE(Arrives(agent));
    EXPECT_FALSE(agent.OffMeshLinkArea());
    EXPECT_TRUE(Near(PositionOf(agent), {-2, 4, -12}, 0.2f));
}

TEST_F(NavigationYard, AnAgentOutlivesItsMeshAndFollowsBeingMoved) {
    NavAgent& agent = AddAgent({5, 0, 5});
    // There is no mesh yet, so the destination is refused.
    EXPECT_FALSE(agent.SetDestination({}));
    // The surface brings its own mesh, without a call to Bake.
    auto& surface = Add<NavSurface>("Surface", {});
    agent.GetTransform().SetPosition({-5, 1, -5});
    Step();
    // Put 1 above the ground, the agent is set down within one step.
    EXPECT_TRUE(Near(PositionOf(agent), {-5, 0, -5}, 0.06f));

    // From a height of 6 it takes longer: still above 3 after 0.3 s, and down by 0.8 s.
    agent.GetTransform().SetPosition({-5, 6, -5});
    RunFor(0.3);
    EXPECT_GT(PositionOf(agent).y, 3) << "it leaps down from a height";
    RunFor(0.5);
    EXPECT_TRUE(Near(PositionOf(agent), {-5, 0, -5}, 0.06f));

    agent.SetDestination({5, 0, 5});
    // The mesh goes with its surface while the agent is on its way, and the next step must cope
    // with that.
    DestroyImmediate(surface.GetObject());
    Step();
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_EQ(NavMesh::CalculatePath({}, {5, 0, 5}).status, NavPathStatus::Invalid);
}

} // namespace
} // namespace gloomers
