#include "engine/physics/CharacterController.h"

#include "engine/physics/ColliderIndex.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace gloomers {
namespace {

constexpr int MaxSlides = 5;
constexpr int MaxPushes = 4;
constexpr float ShortestMove = 1e-5f;
/// Overlaps of the skin up to this depth are rounding, and left alone.
constexpr float ToleratedOverlap = 2e-3f;
/// A surface whose normal rises or falls less than this is a wall, not a floor or a ceiling.
constexpr float WallSlope = 0.1f;
/// Room for being pushed out of something before the move itself.
constexpr float SearchMargin = 1.0f;

struct Hit {
    const ColliderProxy* obstacle;
    ShapeContact contact;
};

/// What one move needs to know of the controller and its surroundings.
struct MoveRules {
    std::vector<const ColliderProxy*> obstacles;
    float walkableNormalY;
    float stepOffset;
};

/// A capsule on its way through one move. It is copied to try a step and take it back.
class MovingCapsule {
public:
    MovingCapsule(const RoundedBox& capsule, const MoveRules& rules) : capsule(capsule), rules(&rules) {}

    RoundedBox capsule; ///< With its skin.
    CollisionFlags flags = CollisionFlags::None;
    std::vector<Hit> hits;

    /// Leaves whatever has moved into it. The way out is swept, so that nothing can push it through a wall.
    void PushOut() {
        for (int push = 0; push < MaxPushes; ++push) {
            ShapeContact deepest;
            for (const ColliderProxy* obstacle : rules->obstacles) {
                const ShapeContact contact = Separation(capsule, obstacle->shape);
                if (contact.distance < deepest.distance)
                    deepest = contact;
            }
            if (deepest.distance > -ToleratedOverlap)
                return;
            Vec3 way = deepest.normal * -deepest.distance;
            if (const auto hit = Advance(way)) {
                way = Math::ProjectOnPlane(way, hit->contact.normal);
                Advance(way);
            }
        }
    }

    void Rise(float height) {
        Vec3 way = Axis::Up * height;
        Slide(way, [&](const Hit& hit) {
            const bool isCeiling = hit.contact.normal.y < -WallSlope;
            Note(hit, isCeiling ? CollisionFlags::Above : CollisionFlags::Sides);
            way =
                hit.contact.normal.y < -rules->walkableNormalY ? Vec3{} : Math::ProjectOnPlane(way, hit.contact.normal);
        });
    }

    void Fall(float height) {
        Vec3 way = Axis::Down * height;
        Slide(way, [&](const Hit& hit) {
            Note(hit, hit.contact.normal.y > WallSlope ? CollisionFlags::Below : CollisionFlags::Sides);
            way = Supports(hit) ? Vec3{} : Math::ProjectOnPlane(way, hit.contact.normal);
            if (way.y > 0.0f)
                way = {};
        });
    }

    void Walk(Vec3 way, bool mayStep) {
        MovingCapsule stepping = *this;
        const Vec3 start = capsule.centre;
        if (WalkFlat(way) || !mayStep || !stepping.WalkOverStep(way))
            return;
        if (glm::dot(stepping.capsule.centre - start, way) > glm::dot(capsule.centre - start, way) + ShortestMove)
            *this = std::move(stepping);
    }

private:
    /// Goes along `way` up to the first obstacle, and leaves the rest of the way in it.
    std::optional<Hit> Advance(Vec3& way) {
        const float length = glm::length(way);
        if (length < ShortestMove)
            return std::nullopt;
        const Vec3 direction = way / length;
        std::optional<Hit> first;
        float distance = length;
        for (const ColliderProxy* obstacle : rules->obstacles) {
            const auto contact = Sweep(capsule, direction, distance, obstacle->shape);
            if (contact && (!first || contact->distance < distance)) {
                first = Hit{obstacle, *contact};
                distance = contact->distance;
            }
        }
        capsule.centre += direction * distance;
        way = direction * (length - distance);
        return first;
    }

    /// `deflect` turns the rest of `way` at each hit.
    template <class Deflect>
    void Slide(Vec3& way, const Deflect& deflect) {
        for (int slide = 0; slide < MaxSlides; ++slide) {
            const auto hit = Advance(way);
            if (!hit)
                return;
            deflect(*hit);
        }
    }

    /// Walks up slopes and along walls. True when no wall was in the way.
    bool WalkFlat(Vec3 way) {
        const Vec3 wanted = way;
        bool isFree = true;
        Slide(way, [&](const Hit& hit) {
            const Vec3 normal = hit.contact.normal;
            way = Math::Flat(way);
            if (normal.y >= rules->walkableNormalY) {
                way.y = -glm::dot(way, normal) / normal.y;
                Note(hit, CollisionFlags::None);
                return;
            }
            isFree = false;
            Note(hit, CollisionFlags::Sides);
            way = Math::ProjectOnPlane(way, Math::Normalized(Math::Flat(normal)));
            if (glm::dot(way, wanted) <= 0.0f)
                way = {};
        });
        return isFree;
    }

    /// Lifts, walks and sets down. False when that ends on something too high or too steep.
    bool WalkOverStep(Vec3 way) {
        const float startHeight = capsule.centre.y;
        const float feet = startHeight - capsule.Reach().y;
        Vec3 lift = Axis::Up * rules->stepOffset;
        Advance(lift);
        WalkFlat(way);
        Vec3 drop = Axis::Down * std::max(0.0f, capsule.centre.y - startHeight);
        const auto landing = Advance(drop);
        return !landing ||
               (Supports(*landing) && landing->contact.point.y - feet <= rules->stepOffset + ToleratedOverlap);
    }

    /// The rim of a step is met at a slant, but carries like the face on top of it.
    bool Supports(const Hit& hit) const {
        const RoundedBox& shape = hit.obstacle->shape;
        const Vec3 face = shape.IsRound() ? hit.contact.normal : shape.UppermostFaceAt(hit.contact.point);
        return hit.contact.normal.y > WallSlope && std::max(face.y, hit.contact.normal.y) >= rules->walkableNormalY;
    }

    void Note(const Hit& hit, CollisionFlags flag) {
        flags = flags | flag;
        if (std::ranges::find(hits, hit.obstacle, &Hit::obstacle) == hits.end())
            hits.push_back(hit);
    }

    const MoveRules* rules;
};

std::vector<const ColliderProxy*> FindObstacles(const CharacterController& controller, Vec3 centre, Vec3 reach) {
    ColliderIndex& index = ColliderIndex::Current();
    std::vector<const ColliderProxy*> obstacles;
    for (const ColliderProxy* proxy : index.Near(centre, reach, index.MetBy(controller.GetObject().Layer())))
        if (!proxy->collider.isTrigger && !proxy->collider.GetTransform().IsChildOf(controller.GetTransform()))
            obstacles.push_back(proxy);
    return obstacles;
}

} // namespace

CollisionFlags CharacterController::Move(Vec3 motion) {
    // One bad number would stay in the position, and in the collider index, for good.
    if (!std::isfinite(glm::length(motion)))
        throw std::invalid_argument("a character's motion must be finite");
    if (!IsActiveAndEnabled())
        return CollisionFlags::None;

    RoundedBox capsule = WorldShape();
    capsule.radius += skinWidth;
    const Vec3 reach = capsule.Reach() + glm::length(motion) + stepOffset + SearchMargin;
    const MoveRules rules{FindObstacles(*this, capsule.centre, reach), std::cos(slopeLimit * Math::Deg2Rad),
                          stepOffset};

    MovingCapsule moving(capsule, rules);
    moving.PushOut();
    const Vec3 start = moving.capsule.centre;
    moving.Rise(std::max(motion.y, 0.0f));
    moving.Walk(Math::Flat(motion), IsGrounded() && stepOffset > 0.0f);
    moving.Fall(std::max(-motion.y, 0.0f));

    flags = moving.flags;
    velocity = Time::Delta() > 0.0f ? (moving.capsule.centre - start) / Time::Delta() : Vec3{};
    GetTransform().SetPosition(GetTransform().Position() + moving.capsule.centre - capsule.centre);
    ShapeChanged();

    // A listener may disable an obstacle, which ends its proxy.
    std::vector<ControllerColliderHit> notices;
    notices.reserve(moving.hits.size());
    for (const Hit& hit : moving.hits)
        notices.push_back({hit.obstacle->collider, hit.contact.point, hit.contact.normal});
    for (const ControllerColliderHit& notice : notices)
        GetObject().Notify("OnControllerColliderHit", [&](Component& each) { each.OnControllerColliderHit(notice); });
    return flags;
}

RoundedBox CharacterController::WorldShape() const {
    RoundedBox shape = CapsuleCollider::WorldShape();
    shape.rotation = {};
    return shape;
}

} // namespace gloomers
