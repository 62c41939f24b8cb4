/*
 * Turns purchases, watched ads and prizes into owned items. Guns are tracked in the progress
 * record through GunEntry, while gloomers, skins and human bots carry the flag in their catalogue
 * entry and join an unlocked list as well. An id without an item is logged by Expect, whose null
 * stops the caller before it changes anything.
 */
#include "match/data/DataManager.h"

#include "match/data/PlayerDataChange.h"
#include "match/data/SaveGameManager.h"

#include <limits>
#include <utility>

namespace gloomers {
namespace {

template <class Item>
Item* Expect(Item* item, std::string_view kind, int id) {
    if (!item)
        Log::Error("There is no {} {} to unlock", kind, id);
    return item;
}

/// Adds the item to `unlocked`. False when there is no item or it was unlocked before.
template <class Item>
bool Grant(Item* item, std::vector<Item*>& unlocked) {
    // A second grant would put the item in the unlocked list twice.
    if (!item || item->Unlock)
        return false;
    item->Unlock = true;
    item->CurrentAds = item->TotalAds;
    unlocked.push_back(item);
    return true;
}

} // namespace

GunModel* DataManager::GunEntry(int id) {
    // An existing entry wins over the catalogue, so ads counted earlier are kept.
    if (GunModel* entry = playerModel.FindGun(id))
        return entry;
    const GunData* gun = Expect(FindGun(id), "gun", id);
    return gun ? &playerModel.GetUnlockedGun().emplace_back(GunModel::From(*gun)) : nullptr;
}

void DataManager::UnlockGunByCoin(int id) {
    if (GunModel* entry = GunEntry(id)) {
        entry->Unlock = true;
        SaveGameData();
    }
}

void DataManager::UnlockGunByAds(int id) {
    if (GunModel* entry = GunEntry(id)) {
        // One more than the largest int would be undefined behaviour, so the count stays there.
        if (entry->CurrentAds < std::numeric_limits<int>::max())
            ++entry->CurrentAds;
        // With 3 ads in total, counts 1 and 2 leave the gun locked and 3 opens it. A gun owned
        // already stays owned at any count.
        entry->Unlock = entry->Unlock || entry->CurrentAds >= entry->TotalAds;
        SaveGameData();
    }
}

void DataManager::UnlockGunByAdsImediately(int id) {
    if (GunModel* entry = GunEntry(id)) {
        entry->Unlock = true;
        entry->CurrentAds = entry->TotalAds;
        SaveGameData();
    }
}

void DataManager::GetUnlockGloomer(int id) {
    if (Grant(Expect(FindGloomer(id), "gloomer", id), listGloomerUnlocked.Gloomers)) {
        // Grant has already changed the live item and list. The change lands when this block ends,
        // and a failure there takes both back.
        PlayerDataChange change; // Both lists, or neither.
        SaveGameManager::Ins().SaveGBotData(GloomerWrapper(listGloomerUnlocked.Gloomers));
        SaveGameManager::Ins().SaveBaseGBotData(GloomerBaseWrapper(listGloomerData.Gloomers));
    }
}

void DataManager::SetGloomerAds(int id, int watched) {
    if (Gloomer* gloomer = Expect(FindGloomer(id), "gloomer", id)) {
        // Only the counter is set: reaching TotalAds does not unlock the gloomer here.
        gloomer->CurrentAds = watched;
        SaveGameManager::Ins().SaveBaseGBotData(GloomerBaseWrapper(listGloomerData.Gloomers));
    }
}

void DataManager::GetUnlockHumanSkins(int id) {
    if (Grant(Expect(FindSkin(id), "human skin", id), listHumanSkinsUnlocked.SkinList)) {
        PlayerDataChange change; // Both lists, or neither.
        SaveGameManager::Ins().SaveSkinData(SkinWrapper(listHumanSkinsUnlocked.SkinList));
        SaveGameManager::Ins().SaveBaseSkinData(SkinBaseWrapper(listHumanSkins.SkinList));
    }
}

void DataManager::GetUnlockHumanBot(int id) {
    const std::vector<HumanBotData*>& bots = listHumanBotData.HumanBots;
    // The id is a position in the list: with 4 bots, 0 to 3 exist. The sign is tested first
    // because cmp_less finds -1 less than any size.
    const bool exists = id >= 0 && std::cmp_less(id, bots.size());
    HumanBotData* bot = Expect(exists ? bots[static_cast<std::size_t>(id)] : nullptr, "human bot", id);
    if (bot && !bot->Unlock) {
        bot->Unlock = true;
        listHumanBotUnlocked.HumanBots.push_back(bot);
    }
}

} // namespace gloomers
