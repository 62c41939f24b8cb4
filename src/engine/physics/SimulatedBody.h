#pragma once

#include "engine/physics/BodyShape.h"
#include "engine/physics/ColliderIndex.h"

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <span>
#include <vector>

namespace gloomers {

std::unique_ptr<btCollisionShape> MakeBulletShape(const RoundedBox& shape);

/// Something that is in Bullet's world for as long as it lives; the user pointer of its collision object.
class SimulatedThing {
public:
    virtual ~SimulatedThing() = default;
    /// The collider behind one of the shape's children; null for an unknown one.
    virtual const ColliderProxy* ProxyOf(int child) const = 0;
};

/// A collider that Bullet does not move, while a simulated body is near it.
class SimulatedObstacle final : public SimulatedThing {
public:
    SimulatedObstacle(btDynamicsWorld& world, const ColliderProxy& proxy);
    ~SimulatedObstacle() override;

    const ColliderProxy* ProxyOf(int) const override { return &proxy; }

private:
    btDynamicsWorld& world;
    const ColliderProxy& proxy;
    std::unique_ptr<btCollisionShape> shape;
    btCollisionObject object;
};

/// Bullet's side of a rigid body that is not kinematic.
class SimulatedBody final : public SimulatedThing {
public:
    /// `solids` are the body's enabled colliders, triggers aside.
    SimulatedBody(btDynamicsWorld& world, RigidBody& owner, std::span<const ColliderProxy* const> solids);
    ~SimulatedBody() override;

    /// False once the body has gained or lost a collider, or changed its mass or its freedom to turn.
    bool Matches(const RigidBody& body, std::span<const ColliderProxy* const> solids) const;
    const ColliderProxy* ProxyOf(int child) const override;
    btRigidBody& Bullet() { return *body; }

    /// Takes over whatever the game has changed since the last step.
    void ReadOwner();
    /// The solid colliders of other things that the coming step may touch.
    const std::vector<const ColliderProxy*>& FindSurroundings(ColliderIndex& index);
    /// Hands the result of a step back to the game.
    void WriteOwner();
    /// Shows the pose at `fraction` of the way through the last step.
    void Interpolate(float fraction);

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    void ReadPose();
    void Show(const Pose& pose);
    void StopAtWalls();

    btDynamicsWorld& world;
    Ref<RigidBody> owner;
    BodyShape layout;
    std::vector<const ColliderProxy*> pieceProxies;
    std::vector<std::uint64_t> solidSerials;
    std::vector<std::unique_ptr<btCollisionShape>> pieceShapes;
    btCompoundShape compound{false};
    std::unique_ptr<btRigidBody> body;
    float mass;
    bool freezeRotation;

    std::vector<const ColliderProxy*> surroundings;
    std::uint64_t surroundingsRevision = 0;
    Pose before; ///< Of the object's origin, when the last step began.
    Pose after;
    Pose shown; ///< As last written to the transform; any other value there is the game's doing.
};

} // namespace gloomers
