/*
 * Sets up one variant of the level's objectives and keeps the tally. OnCreate switches the chosen
 * list on and sorts its items into the working lists; a finished objective then calls
 * ReachWaypoint to be counted and Remove to be dropped from those lists.
 */
#include "match/objectives/WaypointContainer.h"

#include "engine/scene/Random.h"
#include "engine/scene/Showing.h"
#include "match/data/DataManager.h"
#include "match/objectives/CountItem.h"
#include "match/objectives/ReceiveItem.h"
#include "match/objectives/Waypoint.h"
#include "match/objectives/WaypointList.h"
#include "screens/match/UIController.h"

#include <fmt/core.h>

namespace gloomers {

void WaypointContainer::OnCreate() {
    remain = count;
    ShowCount();
    if (waypointsList.empty())
        return;
    listIndex = ChooseList();
    WaypointList& chosen = *waypointsList[listIndex];
    chosen.GetObject().SetActive(true);
    // A copy, so Remove shortens only this container's lists and the chosen variant's itemList
    // stays whole.
    waypoints = chosen.itemList;
    for (const Ref<Transform>& objective : waypoints) {
        objective->GetObject().SetActive(true);
        if (const auto can = objective->GetComponent<CountItem>())
            countItems.push_back(can);
        if (const auto waypoint = objective->GetComponent<Waypoint>())
            waypointItems.push_back(waypoint);
    }
}

// A map already won gives variant 0, others a random one. The upper end of the integer range is
// left out, so the result is a valid index as long as the list is not empty, which OnCreate checks
// first.
int WaypointContainer::ChooseList() const {
    DataManager& data = *DataManager::Instance();
    const MapData* map = data.SelectedMap();
    const PlayerMapData* progress = map ? data.playerModel.FindMap(map->MapID) : nullptr;
    return progress && progress->Won ? 0 : Random::Range(0, static_cast<int>(waypointsList.size()));
}

void WaypointContainer::ReachWaypoint() {
    // Only the step onto zero switches the objects, so a further call would not switch them again.
    if (--remain == 0) {
        for (const Ref<SceneObject>& object : activeAfterClear)
            object->SetActive(true);
        for (const Ref<SceneObject>& object : disableAfterClear)
            object->SetActive(false);
    }
    ShowCount();
}

void WaypointContainer::ShowCount() const {
    // With a count of 5 and 3 remaining, this shows "2/5".
    UIController::Ins().SetWaypointCount(fmt::format("{}/{}", count - remain, count), remain);
}

void WaypointContainer::Remove(const Component& objective) {
    // The lists hold different component types, so entries are matched by the scene object they
    // share.
    const auto onSameObject = [&objective](const auto& item) { return &item->GetObject() == &objective.GetObject(); };
    std::erase_if(waypoints, onSameObject);
    std::erase_if(waypointItems, onSameObject);
    std::erase_if(countItems, onSameObject);
}

void WaypointContainer::HighlightDeliveryPoints(bool active) {
    for (const Ref<ReceiveItem>& point : deliveryPoints)
        ShowIfSet(point->vfxAndIndicator, active);
}

std::vector<int> WaypointContainer::GetWaypointListPass() const {
    return waypointsList.empty() ? std::vector<int>{} : waypointsList[listIndex]->password;
}

} // namespace gloomers
