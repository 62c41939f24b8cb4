#pragma once

#include "engine/physics/ColliderIndex.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/SimulatedBody.h"

#include <map>
#include <memory>
#include <vector>

namespace gloomers {

class BallJoint;

/// Moves the rigid bodies that are not kinematic. Bullet's world holds only those and the colliders within their
/// reach, so a step costs the same on any map, and nothing while no such body exists.
class Simulation {
public:
    explicit Simulation(ColliderIndex& index);
    ~Simulation();

    /// Runs one step and lists what the bodies touch.
    std::vector<Contact> Step();
    void Interpolate(float fraction);

private:
    /// Pairs things by the layer matrix; each keeps its layer as its user index.
    struct LayerFilter final : btOverlapFilterCallback {
        explicit LayerFilter(const ColliderIndex& index) : index(index) {}
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

        const ColliderIndex& index;
    };

    using Solids = std::vector<const ColliderProxy*>;

    /// By the id of each body that is to be simulated.
    std::map<std::uint64_t, Solids> GatherSolids();
    void SyncBodies();
    void SyncObstacles();
    void AddJoint(const BallJoint& joint, SimulatedBody& body);
    void RemoveJointsOf(SimulatedBody& body);
    std::vector<Contact> CollectTouches();

    ColliderIndex& index;
    LayerFilter filter{index};
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btRigidBody ground{0.0f, nullptr, nullptr}; ///< What a joint hangs from when its other body is not simulated.

    std::map<std::uint64_t, std::unique_ptr<SimulatedBody>> bodies;        ///< By component id.
    std::map<std::uint64_t, std::unique_ptr<SimulatedObstacle>> obstacles; ///< By the proxy's revision.
    std::map<std::uint64_t, std::unique_ptr<btTypedConstraint>> joints;    ///< By component id.
};

} // namespace gloomers
