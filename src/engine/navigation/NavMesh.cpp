/*
 * Collects the scene's static colliders and links for a bake, and answers path queries on the
 * result. Bake hands the finished mesh to Navigation, which SamplePosition and CalculatePath ask
 * for it on each call. Without a mesh, both return an empty result.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/NavLink.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Find.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

namespace gloomers {
namespace {

std::vector<RoundedBox> FindStaticSolids(LayerMask layers) {
    std::vector<RoundedBox> solids;
    for (const Ref<Collider>& collider : FindObjectsOfType<Collider>()) {
        // Anything that can move is left out, since the mesh would keep its shape at the place
        // where it stood during the bake.
        const bool moves = collider->MovesByItself() || collider->AttachedBody();
        if (collider->IsEnabled() && !collider->isTrigger && !moves &&
            Layers::Contains(layers, collider->GetObject().Layer()))
            solids.push_back(collider->WorldShape());
    }
    return solids;
}

std::vector<BakedLink> FindLinks() {
    std::vector<BakedLink> links;
    for (const Ref<NavLink>& link : FindObjectsOfType<NavLink>()) {
        const Transform& transform = link->GetTransform();
        if (link->IsEnabled())
            links.push_back({transform.TransformPoint(link->start), transform.TransformPoint(link->end),
                             link->bidirectional, link->area});
    }
    return links;
}

} // namespace

float NavPath::Length() const {
    float length = 0.0f;
    // Starts at the second corner, so a path with one corner or none has length 0.
    for (std::size_t i = 1; i < corners.size(); ++i)
        length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

int NavMesh::AreaFromName(std::string_view name) {
    if (name == "Walkable")
        return WalkableArea;
    return name == "Jump" ? JumpArea : -1;
}

void NavMesh::Bake(const NavBakeSettings& settings) {
    DetourMesh baked = BakeDetourMesh(FindStaticSolids(settings.layers), FindLinks(), settings);
    auto mesh = baked ? std::make_unique<NavQuery>(std::move(baked)) : nullptr;
    // Trimmed before it is handed over, so queries never see the unreachable parts. If the bake
    // throws, SetMesh is not reached and the previous mesh stays in use.
    if (mesh && !settings.seeds.empty())
        mesh->KeepOnlyReachable(settings.seeds);
    Navigation::Current().SetMesh(std::move(mesh));
}

void NavMesh::Clear() {
    Navigation::Current().SetMesh(nullptr);
}

std::optional<Vec3> NavMesh::SamplePosition(Vec3 point, float maxDistance) {
    const NavQuery* mesh = Navigation::Current().Mesh();
    const auto found = mesh ? mesh->Nearest(point, maxDistance) : std::nullopt;
    return found ? std::optional{found->position} : std::nullopt;
}

NavPath NavMesh::CalculatePath(Vec3 from, Vec3 to) {
    const NavQuery* mesh = Navigation::Current().Mesh();
    const auto start = mesh ? mesh->Nearest(from) : std::nullopt;
    const auto goal = mesh ? mesh->Nearest(to) : std::nullopt;
    // Both ends are moved to their nearest points on the mesh; if either has none, the path has no
    // corners.
    if (!start || !goal)
        return {};
    const NavRoute route = mesh->Route(*start, *goal);
    // An incomplete route still yields corners, which lead to the route's own end instead of the
    // goal.
    return {route.isComplete ? NavPathStatus::Complete : NavPathStatus::Partial,
            mesh->Corners(start->position, route.end, route.polygons)};
}

} // namespace gloomers
