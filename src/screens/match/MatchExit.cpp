/*
 * Leaves a match for the home scene and sends the analytics of that exit, each report built from
 * the selected map.
 */
#include "screens/match/MatchExit.h"

#include "ads/game/HandleFireBase.h"
#include "ads/remote/FireBaseBridge.h"
#include "match/data/DataManager.h"
#include "screens/boot/SceneManagerHelper.h"

namespace gloomers::MatchExit {

void LoadHome(Component& runner) {
    runner.StartRoutine(SceneManagerHelper::Ins().StartLoadScene("Home"));
}

void ReportLevelEnd(KEVO::LevelState state) {
    // The level is counted from one here, while ReportButton sends the id unchanged: a MapID of 0
    // is level 1 but "mode_id" 0.
    if (const MapData* map = DataManager::Instance()->SelectedMap())
        KEVO::FireBaseBridge::Instant().LogLevelEnd(1, state, map->MapID + 1);
}

void ReportButton(const std::string& eventName) {
    if (const MapData* map = DataManager::Instance()->SelectedMap())
        HandleFireBase::Instance()->LogEventWithParameterString(eventName, "mode_id", std::to_string(map->MapID));
}

} // namespace gloomers::MatchExit
