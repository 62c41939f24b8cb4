/*
 * Forwards requests to a NavWalker that lives from OnEnable to OnDisable, so the path and velocity
 * end with it. Without a walker, the queries answer with zero, false, nothing or the object's own
 * position. CalculatePath needs no walker and also works while the agent is disabled.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/navigation/NavWalker.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Transform.h"

namespace gloomers {

NavAgent::NavAgent() = default;

NavAgent::~NavAgent() = default;

bool NavAgent::SetDestination(Vec3 destination) {
    if (!IsOnNavMesh())
        return false;
    walker->SetDestination(destination);
    return true;
}

Vec3 NavAgent::Destination() const {
    return IsOnNavMesh() ? walker->PathEnd() : GetTransform().Position();
}

void NavAgent::ResetPath() {
    if (walker)
        walker->ResetPath();
}

bool NavAgent::HasPath() const {
    return walker && walker->HasPath();
}

float NavAgent::RemainingDistance() const {
    return IsOnNavMesh() ? walker->RemainingDistance() : 0.0f;
}

Vec3 NavAgent::Velocity() const {
    return walker ? walker->Velocity() : Vec3{};
}

bool NavAgent::IsOnNavMesh() const {
    return walker && walker->Place();
}

std::optional<int> NavAgent::OffMeshLinkArea() const {
    return walker ? walker->LinkArea() : std::nullopt;
}

NavPath NavAgent::CalculatePath(Vec3 destination) const {
    // Starts from the agent's foot rather than its origin: at a height of 1.5 with a baseOffset of
    // 1, the search begins at 0.5.
    return NavMesh::CalculatePath(GetTransform().Position() - Axis::Up * baseOffset, destination);
}

void NavAgent::OnEnable() {
    walker = std::make_unique<NavWalker>(*this, Navigation::Current());
}

void NavAgent::OnDisable() {
    walker.reset();
}

} // namespace gloomers
