#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>

namespace gloomers {

class NavWalker;

/// Walks its object over the navigation mesh, around other agents. When it is enabled, and whenever something else
/// has moved its object, it takes up the nearest point of the mesh; from high above, it leaps down there.
/// Disabling it forgets the destination.
class NavAgent : public Component {
public:
    float speed = 3.5f;
    float acceleration = 40.0f;
    float angularSpeed = 540.0f; ///< Degrees a second.
    float stoppingDistance = 0.0f;
    float radius = 0.7f; ///< The room it keeps from other agents.
    float height = 2.0f;
    float baseOffset = 0.0f;    ///< Height of the object's origin above the mesh.
    bool isStopped = false;     ///< Holds it in place; the destination is kept.
    bool updateRotation = true; ///< Turns the object to face the way it goes.

    NavAgent();
    ~NavAgent() override;

    /// Cheap enough to call every frame. A place that cannot be reached is approached as closely as possible.
    /// False when the agent is not on the mesh.
    bool SetDestination(Vec3 destination);
    /// The end of the path; without one, where the agent stands.
    Vec3 Destination() const;
    void ResetPath();
    bool HasPath() const;
    /// Along the path; 0 without one, and once it has been walked.
    float RemainingDistance() const;
    Vec3 Velocity() const;

    /// False while it is disabled, or there is no mesh.
    bool IsOnNavMesh() const;
    /// The area of the link that it is crossing, if it is.
    std::optional<int> OffMeshLinkArea() const;
    NavPath CalculatePath(Vec3 destination) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<NavWalker> walker; ///< Set while enabled.
};

} // namespace gloomers
