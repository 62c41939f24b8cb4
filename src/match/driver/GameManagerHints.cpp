// Hints, which point out objectives.
#include "match/driver/GameManager.h"

#include "ads/remote/FirebaseKeys.h"
#include "ads/remote/FirebaseRemoteData.h"
#include "match/objectives/CountItem.h"
#include "match/objectives/Waypoint.h"
#include "match/objectives/WaypointContainer.h"

namespace gloomers::Vandor {
namespace {

/// False when the objective has no T, or it is pointed out already.
template <class T>
bool Highlight(const Transform& objective) {
    const Ref<T> item = objective.GetComponent<T>();
    if (!item || item->highlighted)
        return false;
    item->ShowIndicator();
    return true;
}

// Passes over objectives that Highlight refuses, so the first one it can light ends the search.
template <class T>
void HighlightFirst(const WaypointContainer& container) {
    for (const Ref<Transform>& objective : container.waypoints)
        if (Highlight<T>(*objective))
            return;
}

} // namespace

void GameManager::ShowHint() {
    Hint(FirebaseRemoteData::Flag(FirebaseKeys::isShowAllHint()));
}

void GameManager::ShowHintOffer() {
    Hint(FirebaseRemoteData::Flag(FirebaseKeys::isShowAllHintOffer()));
}

// Without showAll, stops at the first component it can light. Those already lit are skipped, so
// the next hint moves on down the list.
void GameManager::Hint(bool showAll) {
    if (!generators)
        return;
    for (const Ref<Transform>& objective : generators->waypoints) {
        if (showAll) {
            // Two separate calls, not joined by ||, so that an objective with both components gets
            // both lit.
            Highlight<CountItem>(*objective);
            Highlight<Waypoint>(*objective);
        } else if (Highlight<CountItem>(*objective) || Highlight<Waypoint>(*objective)) {
            return;
        }
    }
    if (showAll)
        HidePresent();
}

// Runs one search per kind, so a revive can light a CountItem and a Waypoint together, whereas a
// hint without showAll stops after one of them.
void GameManager::ShowHintRevive() {
    if (!generators)
        return;
    HighlightFirst<CountItem>(*generators);
    HighlightFirst<Waypoint>(*generators);
}

} // namespace gloomers::Vandor
