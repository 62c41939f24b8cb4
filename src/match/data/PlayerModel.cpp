/*
 * Finds guns and maps in the progress record by searching its lists in order, makes new gun
 * entries and resets the record.
 */
#include "match/data/PlayerModel.h"

#include "match/data/CatalogueRecords.h"

#include <algorithm>

namespace gloomers {

GunModel GunModel::From(const GunData& gun) {
    return {.Id = gun.Id, .Unlock = false, .TotalAds = gun.TotalAds, .CurrentAds = gun.CurrentAds};
}

// `firstLoaded` and `gachaTime` keep their values as well.
void PlayerModel::ResetData() {
    startTutorial = false;
    ingameTutorial = false;
    trophyTutorial = false;
    endLevelCoinTutorial = false;
    interactTutorial = false;
    shopTutorial = false;
    playerMapdata.clear();
    unlockedGun.clear();
}

GunModel* PlayerModel::FindGun(int id) {
    const auto found = std::ranges::find(unlockedGun, id, &GunModel::Id);
    return found == unlockedGun.end() ? nullptr : &*found;
}

PlayerMapData* PlayerModel::FindMap(int mapId) {
    const auto found = std::ranges::find(playerMapdata, mapId, &PlayerMapData::MapID);
    return found == playerMapdata.end() ? nullptr : &*found;
}

bool PlayerModel::OwnsGun(int id) const {
    // Checks every entry with the id, so a locked entry ahead of an unlocked one does not hide it,
    // as it would with FindGun.
    return std::ranges::any_of(unlockedGun, [id](const GunModel& gun) { return gun.Id == id && gun.Unlock; });
}

} // namespace gloomers
