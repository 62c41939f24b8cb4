#pragma once

#include "engine/scene/Component.h"

namespace gloomers {

class InteractContainer;
class Waypoint;

/// On the player: what the interact button would work on, and whether a delivery is being carried.
class WaypointInteracter : public Component {
public:
    Ref<Waypoint> waypoint;
    Ref<InteractContainer> interactContainer;
    bool isHoldingItem = false;

    /// The player's, when the collider is the player's; otherwise empty.
    static Ref<WaypointInteracter> OfPlayer(const Collider& collider);

    void Interact();
    void AssignWaypoint(Ref<Waypoint> inReach);
    void AssignInteractContainer(Ref<InteractContainer> container);
    void DisableInteract();
    /// Puts a can into the hand or takes it out, and has the delivery points call for it accordingly.
    void SetCarrying(bool carrying);
};

} // namespace gloomers
