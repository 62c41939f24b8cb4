#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace gloomers {

class CountItem;
class ReceiveItem;
class Waypoint;
class WaypointList;

/// A level's objectives: chooses a variant, counts what is done, and opens the way out.
class WaypointContainer : public Component {
public:
    std::vector<Ref<WaypointList>> waypointsList; ///< Hidden, with their items, until one is chosen.
    std::vector<Ref<ReceiveItem>> deliveryPoints;
    std::vector<Ref<SceneObject>> activeAfterClear;
    std::vector<Ref<SceneObject>> disableAfterClear;
    int count = 0;
    bool useCountItem = false; ///< The hint button goes by `countItems`, not by `waypointItems`.

    int remain = 0;
    int listIndex = 0;
    // The chosen variant's objectives that are not yet done.
    std::vector<Ref<Transform>> waypoints;
    std::vector<Ref<Waypoint>> waypointItems;
    std::vector<Ref<CountItem>> countItems;

    /// Counts one objective as done.
    void ReachWaypoint();
    /// Takes an objective off all three lists.
    void Remove(const Component& objective);
    void HighlightDeliveryPoints(bool active);
    std::vector<int> GetWaypointListPass() const;

    void OnCreate() override;

private:
    int ChooseList() const;
    void ShowCount() const;
};

} // namespace gloomers
