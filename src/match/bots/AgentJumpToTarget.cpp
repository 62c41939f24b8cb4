/*
 * Walks an agent to the reachable point nearest its target, then carries it across the gap with a
 * tween. OnEnable chooses the take-off point, OnUpdate waits for the arrival and measures the gap,
 * and Jump flies and then sends the agent on to the target. The walkingToStart flag allows one
 * attempt per enabling.
 */
#include "match/bots/AgentJumpToTarget.h"

#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Transform.h"

#include <utility>

namespace gloomers {
namespace {

/// As near to `to` as one can walk from `from`.
Vec3 WalkableEnd(Vec3 from, Vec3 to) {
    const NavPath path = NavMesh::CalculatePath(from, to);
    return path.corners.empty() ? from : path.corners.back();
}

} // namespace

void AgentJumpToTarget::OnEnable() {
    jumpStart = WalkableEnd(GetTransform().Position(), Target->Position());
    agent->isStopped = false;
    agent->SetDestination(jumpStart);
    walkingToStart = true;
}

void AgentJumpToTarget::OnUpdate() {
    const Vec3 position = GetTransform().Position();
    if (!walkingToStart || glm::distance(position, jumpStart) > ReachedStartPointDistance)
        return;
    Log::Info("Jump");
    walkingToStart = false;
    agent->isStopped = true;
    // Searched backwards, from the target towards the bot, so the path ends at the landing point
    // on the target's side.
    const Vec3 end = WalkableEnd(Target->Position(), position);
    if (glm::distance(jumpStart, end) > MaxJumpableDistance)
        Log::Info("Too far to jump");
    else
        Jump(end);
}

void AgentJumpToTarget::Jump(Vec3 end) {
    // The midpoint, raised: between heights 0 and 4, an agent 2 high peaks at 4.
    const Vec3 top = (jumpStart + end) / 2.0f + Axis::Up * (agent->height + AddToJumpHeight);
    // While the tween moves the transform, neither physics nor the agent may move it too. The old
    // kinematic state is kept for the landing.
    const bool wasKinematic = std::exchange(rigidBody->isKinematic, true);
    agent->SetEnabled(false);
    Tweens::Path(GetTransform(), {jumpStart, top, end}, JumpTime).OnComplete([this, wasKinematic] {
        agent->SetEnabled(true);
        rigidBody->isKinematic = wasKinematic;
        agent->isStopped = false;
        agent->SetDestination(Target->Position());
    });
}

} // namespace gloomers
