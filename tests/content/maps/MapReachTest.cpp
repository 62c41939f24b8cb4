/*
 * Loads each listed map and proves that it can be played: places lie on floors, paths lead to
 * them, and both a player's capsule and navigation agents can follow those paths. The fixture
 * reads the map and its layout, builds the world and steps it once before a test asks for a path.
 * A second test keeps a crowd on random errands to find spots where agents stall or leave the
 * floor.
 */
#include "content/maps/MapBuilder.h"
#include "content/match/MatchLayout.h"
#include "engine/core/RandomGenerator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Assets.h"
#include "match/actors/GameLayers.h"
#include "support/WorldFixture.h"

namespace gloomers {
namespace {

constexpr float PlayerSpeed = 9;

// Called to list the test parameters, before any fixture exists, so it may use nothing that
// WorldFixture sets up.
std::vector<std::string> MapNames() {
    std::vector<std::string> names;
    for (const JsonNode& map : Assets::LoadJson("data/maps.json")["maps"].Items())
        names.push_back(map.Get<std::string>("MapName"));
    return names;
}

class MapReach : public WorldFixture, public ::testing::WithParamInterface<std::string> {
public:
    // The members below are initialised before this body runs, so the map is already parsed here.
    // Layers are registered before the build.
    MapReach() {
        GameLayers::Register();
        BuildMap(file);
        Step();
    }

    /// Every place that somebody starts at or has to get to. Doors aside, since they stand in walls.
    std::vector<Vec3> Places() const {
        std::vector<std::vector<Spot>> lists{layout.playerStarts, layout.gloomerPoints, layout.gunSpots,
                                             layout.buffSpots,    layout.jetPackSpots,  layout.presents};
        if (layout.goal)
            lists.push_back({*layout.goal});
        if (const auto& objectives = layout.objectives) {
            lists.insert(lists.end(), objectives->lists.begin(), objectives->lists.end());
            lists.push_back({objectives->exit});
            if (objectives->kind == ObjectiveKind::Notes)
                lists.push_back({objectives->chest});
        }
        std::vector<Vec3> places;
        for (const std::vector<Spot>& list : lists)
            for (const Spot& spot : list)
                places.push_back(spot.position);
        return places;
    }

    static NavAgent& AddBot(Vec3 position) {
        auto& bot = SceneObject::Create("Bot").AddComponent<NavAgent>();
        bot.GetTransform().SetPosition(position);
        bot.speed = 15;
        bot.radius = 1;
        bot.stoppingDistance = 0.5f;
        return bot;
    }

    /// Steers a player's capsule from corner to corner, and tells where it ended up.
    static Vec3 WalkAlong(const NavPath& path) {
        // The body's position is its centre, one unit above the feet; it starts 1.1 above the
        // first corner to leave a little clearance.
        auto& body = SceneObject::Create("Player").AddComponent<CharacterController>();
        const auto feet = [&] { return body.GetTransform().Position() - Axis::Up; };
        body.GetTransform().SetPosition(path.corners.front() + Axis::Up * 1.1f);
        for (const Vec3& corner : path.corners) {
            // Twice the strides that a straight walk needs: 2.9 units take 10 strides of 0.3, so
            // 20 are allowed. A blocked body runs out of strides instead of looping forever, and
            // the caller sees that it ended up short.
            const int strides = Math::CeilToInt(glm::distance(feet(), corner) / 0.3f) * 2;
            for (int i = 0; i < strides && glm::length(Math::Flat(corner - feet())) > 0.05f; ++i)
                body.Move(Math::ClampMagnitude(Math::Flat(corner - feet()), 0.3f) + Axis::Down * 0.3f);
        }
        body.SetEnabled(false);
        return feet();
    }

    // The order of these three matters, as each is initialised from the one before. The layout
    // must hold at least one player start.
    const MapFile file = MapFile::Load(GetParam());
    const MatchLayout layout = MatchLayout::Read(file.Match());
    const Vec3 start = layout.playerStarts.front().position;
};

TEST_P(MapReach, PlayersAndBotsGetToEveryPlace) {
    std::vector<std::pair<Ref<NavAgent>, Vec3>> bots;
    for (const Vec3& place : Places()) {
        SCOPED_TRACE(fmt::format("the place at {}, {}, {}", place.x, place.y, place.z));
        const auto floor = Physics::Raycast(place + Axis::Up, Axis::Down, 2, Layers::All, Triggers::Ignore);
        EXPECT_TRUE(floor && Near(floor->point, place, 0.15f)) << "it does not lie on a floor";

        const NavPath path = NavMesh::CalculatePath(start, place);
        // Fatal, because the lines below rely on the corners of a complete path.
        ASSERT_EQ(path.status, NavPathStatus::Complete);
        EXPECT_TRUE(Near(path.corners.back(), place, 1.1f));
        EXPECT_TRUE(Near(WalkAlong(path), path.corners.back(), 0.5f)) << "the player is held up";

        NavAgent& bot = AddBot(start);
        bot.SetDestination(place);
        // The errand ends at the path's last corner, which may lie up to 1.1 from the place
        // itself, so a bot is not blamed for that gap.
        bots.emplace_back(bot, path.corners.back());
    }

    frameTime = 0.05;
    const auto allArrive = [&] {
        // The condition also does the bookkeeping: bots within 2.5 of their end are switched off
        // and dropped, so the count in the failure message is of those still under way.
        std::erase_if(bots, [](const auto& errand) {
            const bool arrived = glm::distance(errand.first->GetTransform().Position(), errand.second) < 2.5f;
            errand.first->SetEnabled(!arrived);
            return arrived;
        });
        return bots.empty();
    };
    EXPECT_TRUE(RunUntil(allArrive, 90)) << bots.size() << " bots are stuck";

    for (const MapPlan::Leap& leap : file.Plan().leaps) {
        const float direct = glm::distance(leap.from, leap.to);
        // A path that uses the leap is about as long as the straight line; a detour on foot would
        // come out longer.
        EXPECT_NEAR(NavMesh::CalculatePath(leap.from, leap.to).Length(), direct, 0.7f)
            << "the leap from " << leap.from.x << ", " << leap.from.z << " is not joined to the mesh";
    }

    if (layout.goal) {
        for (const Spot& mazeStart : layout.playerStarts) {
            const float seconds =
                NavMesh::CalculatePath(mazeStart.position, layout.goal->position).Length() / PlayerSpeed;
            EXPECT_LT(seconds, 60) << "the maze leaves no time for wrong turns";
        }
    }
}

TEST_P(MapReach, ACrowdOnRandomErrandsNeverJamsOrSinks) {
    constexpr float LongestWait = 3;
    const Vec2 half = file.Plan().size * 0.5f;
    // The fixed seed repeats the same errands on each run, so a failure can be reproduced.
    RandomGenerator random(1);
    const auto anywhere = [&] {
        const Vec3 point{random.Range(-half.x, half.x), random.Range(0.0f, 6.0f), random.Range(-half.y, half.y)};
        return NavMesh::SamplePosition(point).value();
    };
    struct Walker {
        NavAgent& agent;
        Vec3 lastProgress{};
        float waited = 0;
    };
    std::vector<Walker> crowd;
    for (int i = 0; i < 24; ++i) {
        NavAgent& agent = AddBot(anywhere());
        // Speeds run from 8 to 15, three agents at each, so faster ones have to get past slower
        // ones.
        agent.speed = static_cast<float>(8 + i % 8);
        crowd.push_back({agent});
    }

    frameTime = 1.0 / 30;
    // 900 frames at 30 a second make 30 seconds of game time.
    for (int frame = 0; frame < 900; ++frame) {
        Step();
        for (auto& [agent, lastProgress, waited] : crowd) {
            const Vec3 at = agent.GetTransform().Position();
            if (agent.RemainingDistance() <= agent.stoppingDistance)
                agent.SetDestination(anywhere());
            waited += static_cast<float>(frameTime);
            ASSERT_LT(waited, LongestWait) << "stuck at " << at.x << ", " << at.z;
            // Progress means being 2 units from the last noted spot, a quarter of a second's walk
            // at speed 8. Time on an off-mesh link still counts as waiting, but the floor is not
            // checked there, since a leaping agent has none beneath it.
            if (glm::distance(at, lastProgress) < 2 || agent.OffMeshLinkArea())
                continue;
            lastProgress = at;
            waited = 0;
            const auto floor = Physics::Raycast(at + Axis::Up * 2.0f, Axis::Down, 3, Layers::All, Triggers::Ignore);
            ASSERT_TRUE(floor && Near(floor->point, at, 0.7f)) << "off the floor at " << at.x << ", " << at.z;
        }
    }
}

// The map's name becomes part of the test's name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Maps, MapReach, ::testing::ValuesIn(MapNames()), [](const auto& info) { return info.param; });

} // namespace
} // namespace gloomers
