/*
 * Fills the card of a map and carries a press on it through to a choice. An open card writes its
 * map into the player data and then raises the event; a locked one offers an ad first, whose
 * reward tries to store the unlock and then ends in the same Choose.
 */
#include "screens/home/maps/MapElement.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/base/ConstantString.h"
#include "match/data/DataManager.h"
#include "match/data/PlayerDataChange.h"
#include "screens/tools/RewardedOffer.h"

namespace gloomers {

void HandOverMap(const std::string& mapName, GameMod mode) {
    PlayerBaseData& player = DataManager::Instance()->playerData;
    player.MapSelected = mapName;
    player.PlayerModSelected = mode;
    // In Normal the team keeps its value, because there the player picks a side.
    if (mode != GameMod::Normal)
        player.Team = ConstantString::HUMAN_TAG;
}

void MapElement::Show(const MapData& map, bool unlocked) {
    mapID = map.MapID;
    MapName = map.MapName;
    MapMod = map.MapMod;
    Unlock = unlocked;
    MapText->text = map.MapText;
    MapThumb->sprite = map.MapImg;
    newIcon->SetActive(map.isNew);
    BlurCanvas->SetActive(!unlocked);
    // A locked card shows one of the two icons: the ad icon for ArchiveType::Ads, the lock for any
    // other type.
    AdsIcon->GetObject().SetActive(!unlocked && map.ArType == ArchiveType::Ads);
    LockIcon->GetObject().SetActive(!unlocked && map.ArType != ArchiveType::Ads);
}

void MapElement::OnSelectedHandler() {
    if (selectedChangeOnEvent.Count() == 0)
        return;
    if (Unlock)
        Choose();
    else
        OfferForAd(*this, "select_map_ads", [this] { UpgradeAfterArchive(); });
}

void MapElement::Choose() {
    // Written before the event, so listeners already find the map and mode in the player data.
    HandOverMap(MapName, MapMod);
    selectedChangeOnEvent.Raise(ButtonId, MapMod);
}

void MapElement::UpgradeAfterArchive() {
    const Ref<DataManager> data = DataManager::Instance();
    PlayerDataChange change;
    if (PlayerMapData* progress = data->playerModel.FindMap(mapID))
        progress->Unlock = true;
    data->SaveGameData();
    // The watched ad pays for this match in any case; the card shows the map open only when that was stored.
    Unlock = change.Commit();
    if (Unlock) {
        BlurCanvas->SetActive(false);
        AdsIcon->GetObject().SetActive(false);
        LockIcon->GetObject().SetActive(false);
    }
    Choose();
}

} // namespace gloomers
