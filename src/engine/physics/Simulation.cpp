/*
 * Steps Bullet's world and keeps it in line with the collider index. Each step first brings bodies
 * and their joints up to date, then the obstacles around them, because the obstacles are found by
 * asking the bodies. After the step the poses go back to the game and the contacts are read from
 * the dispatcher. The maps own what Bullet refers to by plain pointer, so whatever is dropped from
 * them has to leave the world too.
 */
#include "engine/physics/Simulation.h"

#include "engine/physics/BallJoint.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace gloomers {
namespace {

// Bullet keeps contact points for shapes that are still slightly apart; a point closer than this
// counts as a touch even without an impulse.
constexpr float TouchingGap = 0.01f;
/// Bullet's pools overflow to the heap; its default sizes would take several megabytes in every World.
constexpr int PooledContacts = 128;

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = PooledContacts;
    info.m_defaultMaxCollisionAlgorithmPoolSize = PooledContacts;
    return info;
}

// The user pointer must have been stored as a SimulatedThing*, since a cast back from void*
// adjusts nothing.
const ColliderProxy* ProxyOf(const btCollisionObject* object, int child) {
    return static_cast<const SimulatedThing*>(object->getUserPointer())->ProxyOf(child);
}

} // namespace

bool Simulation::LayerFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const auto& one = *static_cast<const btCollisionObject*>(a->m_clientObject);
    const auto& two = *static_cast<const btCollisionObject*>(b->m_clientObject);
    return !(one.isStaticObject() && two.isStaticObject()) &&
           Layers::Contains(index.MetBy(one.getUserIndex()), two.getUserIndex());
}

Simulation::Simulation(ColliderIndex& index) : index(index), configuration(SmallPools()) {
    // With this callback set, Bullet no longer looks at its own collision groups and masks.
    world.getPairCache()->setOverlapFilterCallback(&filter);
}

// Joints are destroyed before the world, which would be left with dangling pointers to them.
Simulation::~Simulation() {
    for (const auto& [id, joint] : joints)
        world.removeConstraint(joint.get());
}

std::vector<Contact> Simulation::Step() {
    SyncBodies();
    SyncObstacles();
    // The obstacles are already gone here, since SyncObstacles keeps only those that a body asks
    // for.
    if (bodies.empty())
        return {};
    // With zero substeps Bullet takes the whole interval as one step, without splitting it or
    // carrying time over.
    world.stepSimulation(Time::FixedDelta, 0);
    for (const auto& [id, body] : bodies)
        body->WriteOwner();
    return CollectTouches();
}

void Simulation::Interpolate(float fraction) {
    for (const auto& [id, body] : bodies)
        body->Interpolate(fraction);
}

// A body without solid colliders still gets an entry, with an empty list, and so is simulated.
// Kinematic bodies get none, and lose their velocities here.
std::map<std::uint64_t, Simulation::Solids> Simulation::GatherSolids() {
    std::map<std::uint64_t, Solids> solids;
    for (const auto& [id, body] : index.Bodies())
        if (body->isKinematic)
            body->velocity = body->angularVelocity = {};
        else
            solids.try_emplace(id);
    if (solids.empty())
        return solids;
    for (const ColliderProxy* proxy : index.Movers())
        if (proxy->body && !proxy->body->isKinematic && !proxy->collider.isTrigger)
            solids[proxy->body->Id()].push_back(proxy);
    return solids;
}

void Simulation::SyncBodies() {
    const std::map<std::uint64_t, Solids> wanted = GatherSolids();
    bool changed = std::erase_if(bodies, [&](const auto& entry) {
        const auto solids = wanted.find(entry.first);
        if (solids != wanted.end() && entry.second->Matches(*index.Bodies().at(entry.first), solids->second))
            return false;
        // The joints go first, while the btRigidBody they refer to still exists: the entry is
        // destroyed only after this returns true.
        RemoveJointsOf(*entry.second);
        return true;
    });

    for (const auto& [id, solids] : wanted) {
        std::unique_ptr<SimulatedBody>& body = bodies[id];
        if (!body) {
            body = std::make_unique<SimulatedBody>(world, *index.Bodies().at(id), solids);
            changed = true;
        }
        body->ReadOwner();
    }

    if (!changed)
        return;
    // Runs once all bodies exist, so their order does not matter. It also restores joints that
    // went with a dropped body: if A hangs from B and B turns kinematic, the joint is removed with
    // B and made again between A and the ground.
    for (const auto& [id, body] : bodies) {
        for (const Ref<BallJoint>& joint : index.Bodies().at(id)->GetComponents<BallJoint>())
            if (joint->IsEnabled() && !joints.contains(joint->Id()))
                AddJoint(*joint, *body);
    }
}

void Simulation::SyncObstacles() {
    std::map<std::uint64_t, std::unique_ptr<SimulatedObstacle>> kept;
    for (const auto& [id, body] : bodies) {
        // When two bodies are near one wall, the first moves its obstacle into `kept`; for the
        // second the extraction finds nothing, and the check of `kept` prevents a duplicate.
        for (const ColliderProxy* proxy : body->FindSurroundings(index))
            if (auto known = obstacles.extract(proxy->revision))
                kept.insert(std::move(known));
            else if (!kept.contains(proxy->revision))
                kept[proxy->revision] = std::make_unique<SimulatedObstacle>(world, *proxy);
    }
    // Destroys the obstacles that no body asked for, which takes them out of the world.
    obstacles = std::move(kept);
}

void Simulation::AddJoint(const BallJoint& joint, SimulatedBody& body) {
    const auto connected = joint.connectedBody ? bodies.find(joint.connectedBody->Id()) : bodies.end();
    btRigidBody& limb = body.Bullet();
    // The ground stays at the identity transform, so a frame relative to it is simply the frame in
    // the world.
    btRigidBody& base = connected == bodies.end() ? ground : connected->second->Bullet();

    // Bullet's cone lies about the x axis of the joint's frame.
    const Transform& transform = joint.GetTransform();
    const btTransform frame = ToBullet(transform.TransformPoint(joint.anchor),
                                       transform.Rotation() * Math::FromToRotation(Axis::Right, joint.axis));
    // Each side gets the same frame in its own space, so the pose at this moment is the one the
    // limits are measured from.
    auto constraint = std::make_unique<btConeTwistConstraint>(limb, base, limb.getWorldTransform().inverse() * frame,
                                                              base.getWorldTransform().inverse() * frame);
    const float swing = joint.swingLimit * Math::Deg2Rad;
    // Equal swing limits make the cone round; a swingLimit of 30 becomes about 0.52 radians.
    constraint->setLimit(swing, swing, joint.twistLimit * Math::Deg2Rad);
    // True stops the two linked bodies from colliding with each other.
    world.addConstraint(constraint.get(), true);
    joints[joint.Id()] = std::move(constraint);
}

void Simulation::RemoveJointsOf(SimulatedBody& body) {
    std::erase_if(joints, [&](const auto& entry) {
        btTypedConstraint& joint = *entry.second;
        // The body may be either end: the limb of its own joint or the base of another's.
        if (&joint.getRigidBodyA() != &body.Bullet() && &joint.getRigidBodyB() != &body.Bullet())
            return false;
        world.removeConstraint(&joint);
        return true;
    });
}

std::vector<Contact> Simulation::CollectTouches() {
    std::vector<Contact> touches;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            const ColliderProxy* one = ProxyOf(manifold.getBody0(), point.m_index0);
            const ColliderProxy* two = ProxyOf(manifold.getBody1(), point.m_index1);
            // The distance is negative when shapes overlap. A gap of 0.02 counts only if the
            // solver applied an impulse there.
            if (one && two && (point.getDistance() < TouchingGap || point.getAppliedImpulse() > 0.0f))
                touches.emplace_back(*one, *two, FromBullet(point.m_positionWorldOnB),
                                     FromBullet(point.m_normalWorldOnB));
        }
    }
    return touches;
}

} // namespace gloomers
