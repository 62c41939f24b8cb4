/*
 * Picks random points on the navigation mesh within the bot's area and sends the agent to them.
 * `Patrolling` is called every frame while the bot roams, and draws a new point only once the last
 * one is reached.
 */
#include "match/bots/BotPatrollingController.h"

#include "engine/navigation/NavAgent.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"
#include "match/actors/CharacterStats.h"
#include "match/bots/BaseBot.h"
#include "match/spawn/MapPatrolling.h"

namespace gloomers {
namespace {

std::optional<Vec3> DrawPatrolPoint(const MapPatrolling& area) {
    // How far from the drawn point the navigation mesh may be.
    constexpr float rectReach = 10;
    constexpr float sphereReach = 2;
    if (area.Shape == AreaShape::Rect)
        return NavMesh::SamplePosition(area.RandomPointInRect(), rectReach);
    // The sphere also yields points high above or below the ground. With a range of 20, a point 15
    // above a flat floor has no mesh within 2 and gives no result.
    return NavMesh::SamplePosition(area.GetTransform().Position() + Random::InsideUnitSphere() * area.range,
                                   sphereReach);
}

} // namespace

void BotPatrollingController::Patrolling(BaseBot& bot) {
    NavAgent& agent = *bot.agent;
    if (bot.stats->CurrentTarget || !CentrePoint || !agent.IsOnNavMesh() ||
        agent.RemainingDistance() > agent.stoppingDistance)
        return;
    // After a failed draw the agent keeps its old destination, and the next call tries again.
    if (const auto point = DrawPatrolPoint(*CentrePoint))
        agent.SetDestination(*point);
}

} // namespace gloomers
