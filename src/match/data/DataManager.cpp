/*
 * Brings the live catalogues in line with the player's save files, writes files that are absent,
 * and answers questions about gold, rank and maps. On creation it notes the catalogues' own unlock
 * flags and ad counts before any file is applied, so the lists can later be reset to them and the
 * files applied again. The lists of unlocked skins and gloomers are derived from the full lists
 * and rebuilt on each such pass. Gun ownership is kept apart, in `playerModel`.
 */
#include "match/data/DataManager.h"

#include "engine/storage/Storage.h"
#include "match/data/PlayerDataChange.h"
#include "match/data/SaveGameManager.h"
#include "match/data/SaveUtility.h"

#include <algorithm>
#include <iterator>
#include <tuple>
#include <utility>

namespace gloomers {
namespace {

// Copies the pointers of unlocked items in list order. The result is a snapshot: unlocking an item
// later does not add it.
template <class Item>
std::vector<Item*> UnlockedAmong(const std::vector<Item*>& items) {
    std::vector<Item*> unlocked;
    std::ranges::copy_if(items, std::back_inserter(unlocked), &Item::Unlock);
    return unlocked;
}

struct TrackStop {
    float upToRank;
    float position;
};

// Must be sorted by rank, as RewardPosition takes the first stop that fits.
constexpr TrackStop TrackStops[] = {{500, 0}, {1000, 0.425f}, {1775, 0.862f}};

} // namespace

void DataManager::OnCreate() {
    Singleton::OnCreate();
    // An object that is not the singleton's instance stops here, before it touches the catalogues
    // or the files.
    if (!IsInstance())
        return;
    PlayerDataChange::Watch();
    // These copies must be taken before InitializeData writes the stored state over the same
    // fields. Entry i belongs to skin i, and the gloomers work the same way.
    for (const PlayerSkin* skin : listHumanSkins.SkinList)
        freshSkins.push_back({skin->Unlock, skin->CurrentAds});
    for (const Gloomer* gloomer : listGloomerData.Gloomers)
        freshGloomers.push_back({gloomer->Unlock, gloomer->CurrentAds});
    listHumanBotUnlocked.HumanBots = UnlockedAmong(listHumanBotData.HumanBots);
    InitializeData();
    playerModel = SaveUtility::LoadGameData();
    // Makes sure that the player has an entry for the starting gun, whatever was loaded.
    if (!playerModel.FindGun(Catalogues::StartingGunId))
        UnlockGunByCoin(Catalogues::StartingGunId);
}

void DataManager::InitializeData() {
    // The first launch writes several files, and they land together.
    Storage::Change change;
    // True lets a missing file be written. TakeBackStored passes false, so its passes over the
    // lists write nothing.
    InitializeSkinDataBase(true);
    InitializeRewardDataBase();
    InitializeGBotDataBase(true);
    InitializePlayerDataBase(true);
}

void DataManager::TakeBackStored() {
    SaveGameManager::Forget();
    // The reward step has no counterpart here: it writes a file when one is missing and leaves the
    // live list alone.
    InitializeSkinDataBase(false);
    InitializeGBotDataBase(false);
    InitializePlayerDataBase(false);
    // Without a record that can be read, a fresh start's: the live one may hold what was never stored.
    std::optional<PlayerModel> stored = SaveUtility::StoredGameData();
    playerModel = stored ? std::move(*stored) : PlayerModel();
    // Repeats the promise made in OnCreate for the model that has just been replaced.
    if (GunModel* startingGun = GunEntry(Catalogues::StartingGunId))
        startingGun->Unlock = true;
    // The preference store keeps what it was last given, and would write it with its next change.
    SaveGameData();
}

// Works in a fixed order: reset to the fresh state, apply the files, rebuild the unlocked list,
// then write what is missing. Both files are loaded before either is written, so a repair cannot
// pass for stored data.
void DataManager::InitializeSkinDataBase(bool repair) {
    SaveGameManager& files = SaveGameManager::Ins();
    const std::vector<PlayerSkin*>& skins = listHumanSkins.SkinList;
    // What the files do not say stays as a fresh start has it, not as this run changed it.
    for (std::size_t i = 0; i < std::min(skins.size(), freshSkins.size()); ++i)
        std::tie(skins[i]->Unlock, skins[i]->CurrentAds) = std::pair(freshSkins[i].unlock, freshSkins[i].currentAds);
    const auto stored = files.LoadBaseSkinData();
    const auto unlocked = files.LoadSkinData();
    // The full list goes by position and the shorter side sets the limit: with 5 stored entries
    // and 8 skins, the last 3 keep the fresh state. Testing `stored` in the condition also guards
    // the access to it.
    for (std::size_t i = 0; stored && i < std::min(skins.size(), stored->SkBaseWrapper.size()); ++i)
        skins[i]->Unlock = stored->SkBaseWrapper[i].Unlock;
    // Without the full list, the unlocked one still tells what the player owns: a missing or damaged file never
    // costs a good one its content.
    for (std::size_t i = 0; !stored && unlocked && i < unlocked->SkWrapper.size(); ++i)
        if (PlayerSkin* skin = FindSkin(unlocked->SkWrapper[i].Id); skin && !skin->Unlock) {
            // This list goes by id, and ids without a skin are skipped. It says nothing about ads,
            // so the count is set to the full number, as for a skin that has been earned.
            skin->Unlock = true;
            skin->CurrentAds = skin->TotalAds;
        }
    // Entries beyond a short file keep the catalogue's flag, and a free one is on the unlocked list like any other.
    listHumanSkinsUnlocked.SkinList = UnlockedAmong(skins);
    // A file that storage still holds is not overwritten, even if it could not be loaded.
    if (repair && !unlocked && !Storage::Held(SaveGameManager::skinPath))
        files.SaveSkinData(SkinWrapper(listHumanSkinsUnlocked.SkinList));
    if (repair && !stored && !Storage::Held(SaveGameManager::skinBasePath))
        files.SaveBaseSkinData(SkinBaseWrapper(skins));
}

void DataManager::InitializeRewardDataBase() {
    SaveGameManager& files = SaveGameManager::Ins();
    // Loaded just to learn whether it can be read. The file is written when it cannot and storage
    // does not hold it either.
    if (!files.LoadBaseRewardData() && !Storage::Held(SaveGameManager::rewardBasePath))
        files.SaveBaseRewardData({rewardDataList.RewardDataList});
}

// Follows the same steps as the skins, except that the full list also restores the watched ads.
void DataManager::InitializeGBotDataBase(bool repair) {
    SaveGameManager& files = SaveGameManager::Ins();
    const std::vector<Gloomer*>& gloomers = listGloomerData.Gloomers;
    for (std::size_t i = 0; i < std::min(gloomers.size(), freshGloomers.size()); ++i)
        std::tie(gloomers[i]->Unlock, gloomers[i]->CurrentAds) =
            std::pair(freshGloomers[i].unlock, freshGloomers[i].currentAds);
    const auto stored = files.LoadBaseGBotData();
    const auto unlocked = files.LoadGBotData();
    for (std::size_t i = 0; stored && i < std::min(gloomers.size(), stored->GBotBaseWrpper.size()); ++i) {
        const GloomerSave& entry = stored->GBotBaseWrpper[i];
        gloomers[i]->Unlock = entry.Unlock;
        // A locked gloomer always has an ad left to watch, or it could never be earned.
        const int mostAds = entry.Unlock ? gloomers[i]->TotalAds : gloomers[i]->TotalAds - 1;
        // With 5 ads in total, a stored 7 becomes 4 for a locked gloomer and 5 for an unlocked
        // one, and -2 becomes 0. The outer `max` also covers a locked gloomer with a total of 0,
        // whose limit would be -1.
        gloomers[i]->CurrentAds = std::max(0, std::min(entry.CurrentAds, mostAds));
    }
    for (std::size_t i = 0; !stored && unlocked && i < unlocked->GBossWrapper.size(); ++i)
        if (Gloomer* gloomer = FindGloomer(unlocked->GBossWrapper[i].Id); gloomer && !gloomer->Unlock) {
            gloomer->Unlock = true;
            gloomer->CurrentAds = gloomer->TotalAds;
        }
    listGloomerUnlocked.Gloomers = UnlockedAmong(gloomers);
    if (repair && !stored && !Storage::Held(SaveGameManager::gBotBasePath))
        files.SaveBaseGBotData(GloomerBaseWrapper(gloomers));
    if (repair && !unlocked && !Storage::Held(SaveGameManager::gBotPath))
        files.SaveGBotData(GloomerWrapper(listGloomerUnlocked.Gloomers));
}

// A readable record wins. Without one, a pass without repair returns to the new player's values,
// while a repairing pass keeps the live values and stores them unless storage holds the file.
void DataManager::InitializePlayerDataBase(bool repair) {
    if (const auto stored = SaveGameManager::Ins().LoadPlayerData()) {
        playerData.CurrentRank = stored->CurrentRank;
        playerData.Gold = stored->Gold;
    } else if (!repair) {
        playerData.CurrentRank = Catalogues::Get().newPlayer.CurrentRank;
        playerData.Gold = Catalogues::Get().newPlayer.Gold;
    } else if (!Storage::Held(SaveGameManager::playerPath)) {
        SavePlayerData();
    }
}

void DataManager::SaveGameData() const {
    SaveUtility::SaveGameData(playerModel);
}

void DataManager::SavePlayerData() const {
    SaveGameManager::Ins().SavePlayerData(PlayerSaveData(playerData));
}

// Prefers the stored record to the live value, so gold changed in `playerData` but not yet saved
// does not show here.
int DataManager::StoredGold() const {
    const auto stored = SaveGameManager::Ins().LoadPlayerData();
    return stored ? stored->Gold : playerData.Gold;
}

float DataManager::StoredRank() const {
    const auto stored = SaveGameManager::Ins().LoadPlayerData();
    return stored ? stored->CurrentRank : playerData.CurrentRank;
}

void DataManager::AddGold(int amount) {
    // Adding as double keeps the sum from overflowing an int before it is converted back. A
    // negative amount takes gold away.
    playerData.Gold = Math::TruncateToInt(static_cast<double>(playerData.Gold) + amount);
    SavePlayerData();
}

GunData* DataManager::FindGunByName(std::string_view name) const {
    const auto found = std::ranges::find(listGunData.GunsDataList, name, &GunData::Name);
    return found == listGunData.GunsDataList.end() ? nullptr : *found;
}

MapData* DataManager::SelectedMap() const {
    const auto found = std::ranges::find(mapDataList.DataMaps, playerData.MapSelected, &MapData::MapName);
    // Points into the list's own storage, so the pointer holds until maps are added or removed.
    // Null means that no map has the selected name.
    return found == mapDataList.DataMaps.end() ? nullptr : &*found;
}

// Also brings the stored progress in line with the catalogue: one entry per map in catalogue
// order, new maps with their default flags, and entries for unknown maps dropped.
const std::vector<MapData>& DataManager::GetMapData() {
    std::vector<PlayerMapData> progress;
    for (const MapData& map : mapDataList.DataMaps) {
        const PlayerMapData* known = playerModel.FindMap(map.MapID);
        progress.push_back(known ? *known : PlayerMapData{map.MapID, map.Unlock, map.UseAds, false});
    }
    // Saves on a real difference alone, so repeated calls do not write each time.
    if (progress != playerModel.playerMapdata) {
        playerModel.playerMapdata = std::move(progress);
        SaveGameData();
    }
    return mapDataList.DataMaps;
}

int DataManager::GetPlayerRankBand() const {
    const double rank = StoredRank();
    const std::vector<RankData>& bands = rankDataList.RankListData;
    // A band excludes its lower end and includes its upper one: with bands 0 to 100 and 100 to
    // 200, rank 100 is in the first and 101 in the second. Rank 0 is in neither and gets index 0,
    // as does a rank above the last band.
    const auto found = std::ranges::find_if(
        bands, [rank](const RankData& band) { return band.MinRank < rank && rank <= band.MaxRank; });
    return found == bands.end() ? 0 : static_cast<int>(found - bands.begin());
}

Sprite DataManager::GetPlayerRankIcon() const {
    return rankDataList.RankListData.at(static_cast<std::size_t>(GetPlayerRankBand())).RankIc;
}

float DataManager::RewardPosition() const {
    // Steps rather than interpolates: 500 gives 0, 501 gives 0.425, 1775 gives 0.862, and anything
    // higher gives 1.
    const float rank = StoredRank();
    for (const TrackStop& stop : TrackStops)
        if (rank <= stop.upToRank)
            return stop.position;
    return 1;
}

} // namespace gloomers
