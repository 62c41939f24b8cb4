/*
 * Answers ray, sphere and overlap questions in two stages: the current ColliderIndex names
 * candidate proxies, and the exact RoundedBox tests then decide. A ray is a sphere of radius zero,
 * so the casts share CastAll, and the single-hit forms take the front of its sorted list.
 * OverlapSphere likewise goes through OverlapShape.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/ColliderIndex.h"

#include <algorithm>

namespace gloomers::Physics {
namespace {

bool IsSeen(const ColliderProxy& proxy, Triggers triggers) {
    return triggers == Triggers::Include || !proxy.collider.isTrigger;
}

// Sweep reports a shape that the ball already touches as a hit at distance 0 when the ball moves
// deeper, so the overlap test must come first to keep such shapes out.
std::optional<ShapeContact> Cast(const RoundedBox& ball, Vec3 direction, float maxDistance, const RoundedBox& shape) {
    if (ball.radius == 0.0f)
        return CastRay(ball.centre, direction, maxDistance, shape);
    return Overlap(ball, shape) ? std::nullopt : Sweep(ball, direction, maxDistance, shape);
}

std::vector<RaycastHit> CastAll(const RoundedBox& ball, Vec3 direction, float maxDistance, LayerMask layers,
                                Triggers triggers) {
    std::vector<RaycastHit> hits;
    // Hit distances are measured along this vector, so it needs unit length: (0, 0, 2) with a
    // maxDistance of 5 reaches 5 units, not 10.
    direction = Math::Normalized(direction);
    if (direction == Vec3{0.0f})
        return hits;
    for (const ColliderProxy* proxy :
         ColliderIndex::Current().Along(ball.centre, direction, maxDistance, ball.radius, layers)) {
        if (!IsSeen(*proxy, triggers))
            continue;
        if (const auto contact = Cast(ball, direction, maxDistance, proxy->shape))
            hits.push_back({proxy->collider, contact->point, contact->normal, contact->distance});
    }
    // The id breaks ties, so the order of equally distant hits does not hang on the order in which
    // the index lists them.
    std::ranges::sort(hits, {}, [](const RaycastHit& hit) { return std::pair{hit.distance, hit.collider->Id()}; });
    return hits;
}

} // namespace

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers, Triggers triggers) {
    return SphereCast(origin, 0.0f, direction, maxDistance, layers, triggers);
}

std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers,
                                   Triggers triggers) {
    return CastAll(RoundedBox::Sphere(origin, 0.0f), direction, maxDistance, layers, triggers);
}

std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, LayerMask layers,
                                     Triggers triggers) {
    const auto hits = CastAll(RoundedBox::Sphere(origin, radius), direction, maxDistance, layers, triggers);
    return hits.empty() ? std::nullopt : std::optional{hits.front()};
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 centre, float radius, LayerMask layers, Triggers triggers) {
    return OverlapShape(RoundedBox::Sphere(centre, radius), layers, triggers);
}

std::vector<Ref<Collider>> OverlapShape(const RoundedBox& shape, LayerMask layers, Triggers triggers) {
    std::vector<Ref<Collider>> colliders;
    // Reach() describes an axis-aligned box, which can take in colliders that the shape itself
    // misses; Overlap sorts those out.
    for (const ColliderProxy* proxy : ColliderIndex::Current().Near(shape.centre, shape.Reach(), layers))
        if (IsSeen(*proxy, triggers) && Overlap(shape, proxy->shape))
            colliders.emplace_back(proxy->collider);
    std::ranges::sort(colliders, {}, [](const Ref<Collider>& collider) { return collider->Id(); });
    return colliders;
}

void IgnoreLayerCollision(int a, int b, bool ignore) {
    ColliderIndex::Current().SetLayersMeet(a, b, !ignore);
}

} // namespace gloomers::Physics
