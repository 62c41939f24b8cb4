#pragma once

#include "match/base/Singleton.h"
#include "match/data/Catalogues.h"
#include "match/data/PlayerModel.h"

#include <string_view>
#include <vector>

namespace gloomers {

class CharacterStats;

/// The owner of the player's data: the catalogues, the live player state and the progress record.
///
/// Every operation stores what it changes before it returns. An unknown id is logged and changes nothing.
class DataManager : public yonta_base::Singleton<DataManager> {
public:
    GunsData& listGunData = Catalogues::Get().guns;
    GunData* noWeapon = Catalogues::Get().noWeapon; ///< The empty hands.
    ListGloomerData& listGloomerData = Catalogues::Get().gloomers;
    ListGloomerData& listNormalGloomerData = Catalogues::Get().normalGloomers; ///< Worn by spawned gloomers.
    PlayerSkinList& listHumanSkins = Catalogues::Get().skins;
    ListHumanBotData& listHumanBotData = Catalogues::Get().humanBots;
    MapDataList& mapDataList = Catalogues::Get().maps;
    RankDataList& rankDataList = Catalogues::Get().ranks;
    RewardsData& rewardDataList = Catalogues::Get().rewards;
    SpinSlotDataList& spinSlotDataList = Catalogues::Get().wheel;

    // In catalogue order after the start-up; later unlocks are appended.
    ListGloomerData listGloomerUnlocked;
    PlayerSkinList listHumanSkinsUnlocked;
    ListHumanBotData listHumanBotUnlocked;

    PlayerBaseData playerData = Catalogues::Get().newPlayer;
    PlayerModel playerModel;
    bool isRetry = false; ///< Set by the death screen's gun respawn, cleared by the next loadout.

    void OnCreate() override;

    /// Brings the catalogues, the gold and the rank points up to date from the save files, and writes missing files.
    void InitializeData();
    /// After a change that did not reach the disk: gold, rank points, unlocks, the unlocked lists and the progress
    /// record go back to what the files hold, so that nothing shows what was not kept. What no file holds, or no file
    /// that can be read, goes back to what a fresh start shows.
    void TakeBackStored();
    /// Stores `playerModel`.
    void SaveGameData() const;
    /// Writes `playerData` to the player file.
    void SavePlayerData() const;

    // What the player file holds; the live value while there is no such file.
    int StoredGold() const;
    float StoredRank() const;
    /// Changes the live gold, as far as an integer goes, and writes the player file.
    void AddGold(int amount);

    // Null when there is none.
    GunData* FindGun(int id) const { return Catalogues::Get().FindGun(id); }
    GunData* FindGunByName(std::string_view name) const;
    Gloomer* FindGloomer(int id) const { return Catalogues::Get().FindGloomer(id); }
    PlayerSkin* FindSkin(int id) const { return Catalogues::Get().FindSkin(id); }
    /// The map that `playerData.MapSelected` names.
    MapData* SelectedMap() const;

    /// The gun becomes owned. The caller pays.
    void UnlockGunByCoin(int id);
    /// Counts one watched ad; the gun becomes owned with the last one.
    void UnlockGunByAds(int id);
    void UnlockGunByAdsImediately(int id);
    void GetUnlockGloomer(int id);
    /// Stores how many ads have been watched for a gloomer.
    void SetGloomerAds(int id, int watched);
    void GetUnlockHumanSkins(int id);
    /// For this run only.
    void GetUnlockHumanBot(int id);

    /// The map catalogue. Afterwards the progress record has an entry for each map, and no others.
    const std::vector<MapData>& GetMapData();
    /// The position of the band that the stored rank points fall in; 0 when they fall in none.
    int GetPlayerRankBand() const;
    Sprite GetPlayerRankIcon() const;
    /// Where the rank track opens, from 0 to 1.
    float RewardPosition() const;

    /// In a match: hands the loadout's weapon to the player.
    void LoadPlayerData();
    /// Dresses a spawned gloomer in a random skin. Its damage is a remote value.
    void InitializeGloomer(CharacterStats& sts) const;
    void InitializeGloomerMaze(CharacterStats& sts) const { InitializeGloomer(sts); }
    /// The same from the unlocked skins, with the skin's own damage.
    void InitializeGloomerUnlocked(CharacterStats& sts) const;

private:
    /// An item's state as the catalogue gives it, before any file or unlock.
    struct FreshItem {
        bool unlock;
        int currentAds;
    };

    // With `repair`, a file that is missing or damaged is written afresh; without, the live state only follows the
    // files.
    void InitializeSkinDataBase(bool repair);
    void InitializeRewardDataBase();
    void InitializeGBotDataBase(bool repair);
    void InitializePlayerDataBase(bool repair);
    /// The gun's entry in the progress record, added if need be. Null for an unknown gun.
    GunModel* GunEntry(int id);
    GunData* ChooseLoadoutGun();

    std::vector<FreshItem> freshSkins;
    std::vector<FreshItem> freshGloomers;
};

} // namespace gloomers
