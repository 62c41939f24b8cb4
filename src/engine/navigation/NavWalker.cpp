#include "engine/navigation/NavWalker.h"

#include "engine/navigation/Navigation.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace gloomers {
namespace {

constexpr int CornersAhead = 3;
constexpr float ArrivalDistance = 0.08f;
/// A destination that jumps further than this is a new one, and is planned for at once.
constexpr float NewGoalDistance = 2.5f;
constexpr float ReplanSeconds = 0.7f;
/// In radii. Above one, so that agents who crowd around a link's start do not keep each other from it.
constexpr float LinkEntryDistance = 1.4f;
constexpr float LeapHeightPerMetre = 0.15f;
constexpr float SlowestLeap = 6.0f; ///< Metres a second.
constexpr float AwarenessFactor = 2.2f;
constexpr float DodgeStrength = 0.9f;
/// The share of its speed left to an agent that is squarely blocked. With none, two could hold each other for ever.
constexpr float BlockedSpeed = 0.15f;
/// The share of an overlap that is undone in a second, as a rate.
constexpr float ShoveRate = 14.0f;
constexpr float StalledSpeed = 0.35f; ///< As a share of the speed wanted.
constexpr float Patience = 0.5f;
constexpr float SqueezeSeconds = 0.5f;
constexpr float TurningSpeed = 0.2f;

} // namespace

NavWalker::NavWalker(NavAgent& agent, Navigation& navigation) : agent(agent), navigation(navigation) {
    corridor.init(NavQuery::MaxRouteLength + 1);
    navigation.Add(*this);
}

NavWalker::~NavWalker() {
    navigation.Remove(*this);
}

bool NavWalker::Place() {
    const Vec3 actual = agent.GetTransform().Position();
    if (isPlaced && actual == shownAt)
        return true;
    const auto point =
        navigation.Mesh() ? navigation.Mesh()->Nearest(actual - Axis::Up * agent.baseOffset) : std::nullopt;
    isPlaced = point.has_value();
    if (!isPlaced)
        return false;
    position = point->position;
    shownAt = actual;
    leap.reset();
    corridor.reset(point->polygon, &position.x);
    if (const Vec3 feet = actual - Axis::Up * agent.baseOffset; feet.y > position.y + agent.height) {
        leap = Leap{feet, position, NavMesh::JumpArea};
        position = feet;
    }
    if (goal)
        Plan();
    return true;
}

void NavWalker::ForgetMesh() {
    isPlaced = false;
    goal.reset();
    leap.reset();
    velocity = {};
}

void NavWalker::SetDestination(Vec3 destination) {
    const std::optional<Vec3> previous = std::exchange(goal, destination);
    if (!previous || glm::distance(*previous, destination) > NewGoalDistance)
        Plan();
    else if (destination != *previous)
        corridor.moveTargetPosition(&destination.x, navigation.Mesh()->Detour(), navigation.Mesh()->Filter());
}

void NavWalker::ResetPath() {
    goal.reset();
}

void NavWalker::Plan() {
    const NavQuery& mesh = *navigation.Mesh();
    const NavPoint start{corridor.getFirstPoly(), glm::make_vec3(corridor.getPos())};
    const NavRoute route = mesh.Route(start, mesh.Nearest(*goal).value_or(start));
    corridor.setCorridor(&route.end.x, route.polygons.data(), static_cast<int>(route.polygons.size()));
    plannedGoal = *goal;
    // A pack that set off together should not plan together ever after.
    planAge = static_cast<float>(Id() % 13) * -0.02f;
}

float NavWalker::AwarenessRadius() const {
    return agent.radius * AwarenessFactor;
}

Vec3 NavWalker::PathEnd() const {
    return goal ? glm::make_vec3(corridor.getTarget()) : position;
}

float NavWalker::RemainingDistance() const {
    if (!goal)
        return 0.0f;
    const std::span polygons(corridor.getPath(), corridor.getPathCount());
    const NavPath path{.corners = navigation.Mesh()->Corners(leap ? leap->to : position, PathEnd(), polygons)};
    const bool hasArrived = path.corners.size() <= 2 && glm::length(Math::Flat(PathEnd() - position)) < ArrivalDistance;
    return hasArrived ? 0.0f : path.Length() + (leap ? glm::distance(position, leap->to) : 0.0f);
}

void NavWalker::Steer(float seconds) {
    wanted = dodge = shove = {};
    blocked = 0.0f;
    distanceToCorner = Math::Infinity;
    if (!Place() || !goal || leap || agent.isStopped)
        return;
    planAge += seconds;
    if (planAge > ReplanSeconds && *goal != plannedGoal)
        Plan();

    std::array<Vec3, CornersAhead> corners;
    std::array<unsigned char, CornersAhead> flags{};
    std::array<dtPolyRef, CornersAhead> polygons{};
    NavQuery& mesh = *navigation.Mesh();
    const int count =
        corridor.findCorners(&corners[0].x, flags.data(), polygons.data(), CornersAhead, mesh.Detour(), mesh.Filter());
    if (count == 0)
        return;

    const Vec3 toCorner = Math::Flat(corners[0] - position);
    distanceToCorner = glm::length(toCorner);
    if ((flags[0] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) != 0 && distanceToCorner < LinkEntryDistance * agent.radius) {
        BeginLeap(polygons[0]);
        return;
    }

    isOnLastStretch = (flags[0] & DT_STRAIGHTPATH_END) != 0;
    float speed = agent.speed;
    if ((flags[count - 1] & DT_STRAIGHTPATH_END) != 0) {
        const float left = glm::distance(position, corners[0]) + glm::distance(corners[0], corners[count - 1]) -
                           agent.stoppingDistance;
        // Aiming a little past the stopping distance makes sure that it is reached.
        speed = left > 0.0f ? std::min(speed, std::sqrt(agent.acceleration * (left + ArrivalDistance))) : 0.0f;
    }
    wanted = Math::Normalized(toCorner) * speed;
}

void NavWalker::Avoid(NavWalker& one, NavWalker& two) {
    const Vec3 offset = two.position - one.position;
    const float range = one.AwarenessRadius() + two.AwarenessRadius();
    if (std::abs(offset.z) > range || std::abs(offset.y) > std::max(one.agent.height, two.agent.height))
        return;
    const float distance = glm::length(Math::Flat(offset));
    if (distance >= range || !one.isPlaced || !two.isPlaced || one.SqueezesPast(two) || two.SqueezesPast(one))
        return;

    // Agents dropped on the very same spot part in a direction of their own.
    const Vec3 direction = distance > 1e-3f
                               ? Math::Flat(offset) / distance
                               : Math::Euler(0.0f, static_cast<float>(two.Id() * 137 % 360), 0.0f) * Axis::Forward;
    const float contact = one.agent.radius + two.agent.radius;
    const float closeness = Math::InverseLerp(range, contact, distance);
    one.Sidestep(direction, closeness, two.velocity);
    two.Sidestep(-direction, closeness, one.velocity);
    if (distance < contact) {
        one.shove -= direction * (contact - distance);
        two.shove += direction * (contact - distance);
    }
}

void NavWalker::Sidestep(Vec3 toOther, float closeness, Vec3 otherVelocity) {
    const float closingSpeed = std::min(glm::dot(wanted - otherVelocity, toOther), glm::dot(wanted, toOther));
    if (closingSpeed <= 0.0f)
        return;
    const Vec3 right{toOther.z, 0.0f, -toOther.x};
    dodge += right * (Math::Sign(glm::dot(wanted, right)) * closingSpeed * closeness * DodgeStrength);
    // Pressing on regardless would squeeze a pack into a heap.
    blocked = std::max(blocked, closeness * closeness * closingSpeed / glm::length(wanted));
}

void NavWalker::Move(float seconds) {
    if (!isPlaced)
        return;
    if (leap) {
        ContinueLeap(seconds);
        Show(seconds);
        return;
    }

    const Vec3 target =
        Math::ClampMagnitude(wanted + dodge, glm::length(wanted)) * Math::Lerp(1.0f, BlockedSpeed, blocked);
    velocity = agent.isStopped ? Vec3{} : Math::MoveTowards(velocity, target, agent.acceleration * seconds);
    Vec3 step = velocity * seconds;
    if (glm::length(Math::Flat(PathEnd() - position)) <= distanceToCorner)
        step = Math::ClampMagnitude(step, distanceToCorner);
    step += Math::ClampMagnitude(shove * Math::Clamp01(ShoveRate * seconds), std::max(agent.speed, 1.0f) * seconds);

    const Vec3 before = position;
    if (step != Vec3{}) {
        const Vec3 next = position + step;
        corridor.movePosition(&next.x, navigation.Mesh()->Detour(), navigation.Mesh()->Filter());
        // The corridor loses the height while it runs along the mesh's very edge.
        navigation.Mesh()->Detour()->closestPointOnPoly(corridor.getFirstPoly(), corridor.getPos(), &position.x,
                                                        nullptr);
    }
    WatchProgress(position - before, seconds);
    Show(seconds);
}

void NavWalker::WatchProgress(Vec3 moved, float seconds) {
    squeezeTime -= seconds;
    const bool isStalled = glm::dot(moved, wanted) < glm::dot(wanted, wanted) * seconds * StalledSpeed;
    stallTime = isStalled ? stallTime + seconds : std::max(0.0f, stallTime - seconds);
    if (stallTime > Patience) {
        stallTime = 0.0f;
        squeezeTime = SqueezeSeconds;
    }
}

/// Two agents that want the same corner or the same doorway would block each other for good. On its last stretch an
/// agent squeezes only past those bound elsewhere, so that a pack around its prey keeps its distances.
bool NavWalker::SqueezesPast(const NavWalker& other) const {
    return squeezeTime > 0.0f && (!isOnLastStretch || glm::distance(PathEnd(), other.PathEnd()) > NewGoalDistance);
}

void NavWalker::BeginLeap(dtPolyRef link) {
    std::array<dtPolyRef, 2> ends{};
    Vec3 from;
    Vec3 to;
    if (corridor.moveOverOffmeshConnection(link, ends.data(), &from.x, &to.x, navigation.Mesh()->Detour()))
        leap = Leap{position, to, navigation.Mesh()->AreaOf(link)};
}

void NavWalker::ContinueLeap(float seconds) {
    const float length = std::max(glm::distance(leap->from, leap->to), ArrivalDistance);
    const float speed = std::max(agent.speed, SlowestLeap);
    const float t = leap->progress = std::min(1.0f, leap->progress + speed * seconds / length);
    // The arc bulges by the difference in height too, so that it clears the ledge.
    const float bulge = std::abs(leap->to.y - leap->from.y) + 4.0f * length * LeapHeightPerMetre;
    position = Math::Lerp(leap->from, leap->to, t) + Axis::Up * (t * (1.0f - t) * bulge);
    velocity = Math::Normalized(Math::Flat(leap->to - leap->from)) * agent.speed;
    if (t == 1.0f)
        leap.reset();
}

void NavWalker::Show(float seconds) {
    Transform& transform = agent.GetTransform();
    transform.SetPosition(position + Axis::Up * agent.baseOffset);
    if (agent.updateRotation && glm::length(velocity) > TurningSpeed)
        transform.SetRotation(
            Math::RotateTowards(transform.Rotation(), Math::LookRotation(velocity), agent.angularSpeed * seconds));
    shownAt = transform.Position();
}

} // namespace gloomers
