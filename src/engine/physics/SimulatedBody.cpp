/*
 * Mirrors colliders and RigidBodies as Bullet objects and carries state both ways. ReadOwner takes
 * the owner's pose, velocities and settings into Bullet, and WriteOwner brings the result of a
 * step back. WriteOwner also cuts short moves into walls, for which it uses the list that
 * FindSurroundings last gathered. `before` and `after` hold the poses that interpolation blends,
 * while `shown` holds what was last put on the transform, so that a pose set from outside can be
 * told apart.
 */
#include "engine/physics/SimulatedBody.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace gloomers {
namespace {

constexpr float SurroundingsMargin = 0.2f;
/// The share of a body's inner radius that may sink into a wall before the step is cut short.
constexpr float AllowedSinking = 0.3f;
constexpr float SleepingSpeed = 0.05f;
constexpr float SleepingSpin = 0.1f;

// The clamp keeps a very large drag from turning the velocity round; it stops the body instead.
float KeptShare(float drag) {
    return Math::Clamp01(1.0f - drag * Time::FixedDelta);
}

} // namespace

std::unique_ptr<btCollisionShape> MakeBulletShape(const RoundedBox& shape) {
    if (!shape.IsRound())
        return std::make_unique<btBoxShape>(ToBullet(shape.halfExtents));
    if (shape.halfExtents.y == 0.0f)
        return std::make_unique<btSphereShape>(shape.radius);
    // Bullet's capsule also stands along y, and its height is the distance between the cap
    // centres, without the caps.
    return std::make_unique<btCapsuleShape>(shape.radius, shape.halfExtents.y * 2.0f);
}

SimulatedObstacle::SimulatedObstacle(btDynamicsWorld& world, const ColliderProxy& proxy)
    : world(world), proxy(proxy), shape(MakeBulletShape(proxy.shape)) {
    object.setCollisionShape(shape.get());
    object.setWorldTransform(ToBullet(proxy.shape.centre, proxy.shape.rotation));
    // The cast to the base comes before the pointer turns into void*, so that it can be read back
    // as a SimulatedThing whichever kind it is.
    object.setUserPointer(static_cast<SimulatedThing*>(this));
    object.setUserIndex(proxy.layer);
    // Bullet skips pairs in which neither side is active, so an obstacle costs little beside a
    // sleeping body.
    object.setActivationState(ISLAND_SLEEPING);
    // Bullet multiplies the two sides' values, which leaves both to the body.
    object.setFriction(1.0f);
    object.setRestitution(1.0f);
    world.addCollisionObject(&object);
}

SimulatedObstacle::~SimulatedObstacle() {
    // Runs before the members are destroyed, so the world never holds an object whose shape is
    // gone.
    world.removeCollisionObject(&object);
}

SimulatedBody::SimulatedBody(btDynamicsWorld& world, RigidBody& owner, std::span<const ColliderProxy* const> solids)
    : world(world), owner(owner), layout(BodyShape::Of(owner)), mass(owner.mass), freezeRotation(owner.freezeRotation) {
    for (const ColliderProxy* solid : solids) {
        // Recorded even for a solid without a piece in the layout, because Matches compares the
        // whole list.
        solidSerials.push_back(solid->serial);
        const auto piece = std::ranges::find(layout.pieces, Ref(solid->collider), &BodyShape::Piece::collider);
        if (piece == layout.pieces.end())
            continue;
        // Proxies, shapes and compound children grow in step, which lets ProxyOf use Bullet's
        // child index directly. The compound keeps bare pointers; pieceShapes owns the shapes.
        pieceProxies.push_back(solid);
        pieceShapes.push_back(MakeBulletShape(piece->shape));
        compound.addChildShape(ToBullet(piece->shape.centre, piece->shape.rotation), pieceShapes.back().get());
    }

    before = after = shown = {owner.GetTransform().Position(), owner.GetTransform().Rotation()};
    // Bullet takes an inertia of zero as one that no torque can turn.
    const Vec3 inertia = freezeRotation ? Vec3{0.0f} : layout.inertia * mass;
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &compound, ToBullet(inertia));
    // Bullet places a body by its centre of mass, the transform by its own origin; this offset is
    // added on the way in and taken off in WriteOwner.
    info.m_startWorldTransform = ToBullet(after.position + after.rotation * layout.centreOfMass, after.rotation);
    info.m_linearSleepingThreshold = SleepingSpeed;
    info.m_angularSleepingThreshold = SleepingSpin;
    body = std::make_unique<btRigidBody>(info);
    body->setUserPointer(static_cast<SimulatedThing*>(this));
    body->setUserIndex(solids.empty() ? owner.GetObject().Layer() : solids.front()->layer);
    world.addRigidBody(body.get());
}

SimulatedBody::~SimulatedBody() {
    world.removeRigidBody(body.get());
}

// Compares what is built into the Bullet body. Velocities, drag, friction and the like are absent
// because ReadOwner passes them on anew.
bool SimulatedBody::Matches(const RigidBody& other, std::span<const ColliderProxy* const> solids) const {
    return mass == other.mass && freezeRotation == other.freezeRotation &&
           std::ranges::equal(solids, solidSerials, {}, &ColliderProxy::serial);
}

const ColliderProxy* SimulatedBody::ProxyOf(int child) const {
    return child >= 0 && child < std::ssize(pieceProxies) ? pieceProxies[child] : nullptr;
}

void SimulatedBody::ReadPose() {
    const Pose actual{owner->GetTransform().Position(), owner->GetTransform().Rotation()};
    if (actual.position == shown.position && actual.rotation == shown.rotation)
        return;
    // Position and rotation are taken over separately. If only the rotation was set while an
    // interpolated pose was showing, the position goes on from `after` rather than from the
    // blended one.
    if (actual.position != shown.position)
        before.position = after.position = actual.position;
    if (actual.rotation != shown.rotation)
        before.rotation = after.rotation = actual.rotation;
    shown = actual;
    body->setCenterOfMassTransform(ToBullet(after.position + after.rotation * layout.centreOfMass, after.rotation));
    body->activate();
}

void SimulatedBody::ReadOwner() {
    ReadPose();
    const RigidBody& source = *owner;
    const Vec3 gravity = source.useGravity ? Physics::Gravity : Vec3{0.0f};
    // Must come before the setters below, which overwrite the values compared. A difference means
    // that the owner was changed since the last step, and a sleeping body would not respond to it.
    if (source.velocity != FromBullet(body->getLinearVelocity()) ||
        source.angularVelocity != FromBullet(body->getAngularVelocity()) || gravity != FromBullet(body->getGravity()))
        body->activate();
    body->setGravity(ToBullet(gravity));
    body->setLinearVelocity(ToBullet(source.velocity * KeptShare(source.drag)));
    body->setAngularVelocity(
        ToBullet(source.angularVelocity * (freezeRotation ? 0.0f : KeptShare(source.angularDrag))));
    body->setFriction(source.friction);
    body->setRestitution(source.bounciness);
}

const std::vector<const ColliderProxy*>& SimulatedBody::FindSurroundings(ColliderIndex& index) {
    surroundings.clear();
    if (pieceProxies.empty())
        return surroundings;

    // Centres the search on the middle of the coming move: for a move of 4 it looks from 2 ahead,
    // with 2 added to the reach, and so covers both ends.
    const Vec3 halfMove = owner->velocity * (Time::FixedDelta * 0.5f);
    const Vec3 reach = glm::abs(halfMove) + layout.outerRadius + SurroundingsMargin;
    std::uint64_t revision = 0;
    for (const ColliderProxy* other :
         index.Near(FromBullet(body->getCenterOfMassPosition()) + halfMove, reach, index.MetBy(body->getUserIndex()))) {
        // Bodies that are simulated themselves are left out; kinematic ones count as surroundings.
        const bool isSimulated = other->body && !other->body->isKinematic;
        if (isSimulated || other->collider.isTrigger)
            continue;
        surroundings.push_back(other);
        revision += other->revision;
    }
    // exchange stores the new total and returns the old one, so a changed sum of revisions wakes
    // the body.
    if (std::exchange(surroundingsRevision, revision) != revision)
        body->activate();
    return surroundings;
}

/// Bullet's own continuous test leaves compound shapes out. A step that would carry the body's core into a wall ends
/// where the body has just dented it, and the next step bounces or stops it there.
void SimulatedBody::StopAtWalls() {
    const Vec3 start = after.position + after.rotation * layout.centreOfMass;
    const Vec3 move = FromBullet(body->getCenterOfMassPosition()) - start;
    float distance = glm::length(move);
    // With an inner radius of 1, moves up to 0.3 pass unchecked. Longer ones sweep a core of 0.7,
    // which meets the wall when the body has sunk in by 0.3.
    if (surroundings.empty() || distance <= layout.innerRadius * AllowedSinking)
        return;

    const Vec3 direction = move / distance;
    const RoundedBox core = RoundedBox::Sphere(start, layout.innerRadius * (1.0f - AllowedSinking));
    for (const ColliderProxy* wall : surroundings) {
        const auto contact = Sweep(core, direction, distance, wall->shape);
        // A contact at 0 means that the core already touches the wall; stopping there would pin
        // the body. Each hit shortens the later sweeps, so the nearest wall decides.
        if (contact && contact->distance > 0.0f)
            distance = contact->distance;
    }
    body->getWorldTransform().setOrigin(ToBullet(start + direction * distance));
}

void SimulatedBody::WriteOwner() {
    owner->velocity = FromBullet(body->getLinearVelocity());
    owner->angularVelocity = FromBullet(body->getAngularVelocity());
    // Done for sleeping bodies too, so that both poses agree and nothing is left to blend.
    before = after;
    if (body->isActive()) {
        // Needs `after` to be still the last step's pose, and must move the Bullet body before its
        // position is read below.
        StopAtWalls();
        after.rotation = FromBullet(body->getOrientation());
        after.position = FromBullet(body->getCenterOfMassPosition()) - after.rotation * layout.centreOfMass;
        Show(after);
    }
}

void SimulatedBody::Interpolate(float fraction) {
    if (!owner || !owner->interpolate || owner->isKinematic || !owner->IsActiveAndEnabled() || !body->isActive())
        return;
    // Takes over a transform set since the last Show, which the blend would otherwise overwrite.
    ReadPose();
    Show(
        {Math::Lerp(before.position, after.position, fraction), Math::Lerp(before.rotation, after.rotation, fraction)});
}

void SimulatedBody::Show(const Pose& pose) {
    Transform& transform = owner->GetTransform();
    transform.SetPositionAndRotation(pose.position, pose.rotation);
    // Read back rather than copied from `pose`, so that rounding in the transform does not look
    // like a move from outside to ReadPose.
    shown = {transform.Position(), transform.Rotation()};
}

} // namespace gloomers
