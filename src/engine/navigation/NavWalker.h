#pragma once

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavQuery.h"

#include <DetourPathCorridor.h>

#include <cstdint>
#include <optional>

namespace gloomers {

class Navigation;

/// The moving parts of an enabled agent. It follows a Detour path corridor, whose end is dragged after a moving
/// destination and planned anew only now and then. Neighbours sidestep and push each other, which costs a small
/// fraction of the velocity sampling in Detour's crowd.
class NavWalker {
public:
    NavWalker(NavAgent& agent, Navigation& navigation);
    ~NavWalker();
    NavWalker(const NavWalker&) = delete;
    NavWalker& operator=(const NavWalker&) = delete;

    /// Takes up the nearest mesh point if the object is not where this left it. False when there is none.
    bool Place();
    void ForgetMesh();
    void SetDestination(Vec3 destination);
    void ResetPath();

    // One update, in this order.
    void Steer(float seconds);
    static void Avoid(NavWalker& one, NavWalker& two);
    void Move(float seconds);

    std::uint64_t Id() const { return agent.Id(); }
    Vec3 Position() const { return position; }
    Vec3 Velocity() const { return velocity; }
    float AwarenessRadius() const;
    bool HasPath() const { return goal.has_value(); }
    Vec3 PathEnd() const;
    float RemainingDistance() const;
    std::optional<int> LinkArea() const { return leap ? std::optional{leap->area} : std::nullopt; }

private:
    /// The crossing of an off-mesh link.
    struct Leap {
        Vec3 from;
        Vec3 to;
        int area;
        float progress = 0.0f;
    };

    void Plan();
    void BeginLeap(dtPolyRef link);
    void ContinueLeap(float seconds);
    void Sidestep(Vec3 toOther, float closeness, Vec3 otherVelocity);
    void WatchProgress(Vec3 moved, float seconds);
    bool SqueezesPast(const NavWalker& other) const;
    void Show(float seconds);

    NavAgent& agent;
    Navigation& navigation;
    dtPathCorridor corridor;
    bool isPlaced = false;
    Vec3 position{0.0f};
    Vec3 shownAt{0.0f}; ///< The object's position as this last set it.
    Vec3 velocity{0.0f};
    std::optional<Leap> leap;

    std::optional<Vec3> goal;
    Vec3 plannedGoal{0.0f};
    float planAge = 0.0f;

    Vec3 wanted{0.0f}; ///< This update's velocity, before the neighbours have their say.
    Vec3 dodge{0.0f};
    Vec3 shove{0.0f};
    float blocked = 0.0f; ///< 0 to 1: how squarely a neighbour stands in the way.
    float distanceToCorner = 0.0f;
    bool isOnLastStretch = false;
    float stallTime = 0.0f;
    float squeezeTime = 0.0f; ///< While above zero, it may pass through its neighbours.
};

} // namespace gloomers
