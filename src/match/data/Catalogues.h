#pragma once

#include "match/data/CatalogueRecords.h"

#include <deque>
#include <functional>
#include <string_view>

namespace gloomers {

class JsonNode;

/// The content lists of assets/data. Changes to them last for the run only. Game code goes through `DataManager`.
class Catalogues {
public:
    /// Gives the document of that file name ("guns.json").
    using Source = std::function<JsonNode(std::string_view fileName)>;

    static constexpr int StartingGunId = 0;
    static constexpr int SurvivalGunId = 13;

    /// The World's catalogues, read on first use. That use must come after the weapon templates are registered.
    static Catalogues& Get();

    /// Throws an AssetError that names the file and the field.
    explicit Catalogues(const Source& source);
    Catalogues(const Catalogues&) = delete;
    Catalogues& operator=(const Catalogues&) = delete;

    // Null when there is no such entry.
    GunData* FindGun(int id) const;
    Gloomer* FindGloomer(int id) const;
    PlayerSkin* FindSkin(int id) const;

    GunsData guns;
    GunData* noWeapon = nullptr;
    ListGloomerData gloomers;
    ListGloomerData normalGloomers; ///< The skins that spawned gloomers wear.
    PlayerSkinList skins;
    ListHumanBotData humanBots;
    MapDataList maps;
    RankDataList ranks;
    RewardsData rewards;
    SpinSlotDataList wheel;
    PlayerBaseData newPlayer; ///< What a first launch starts with.

private:
    void ReadGuns(const JsonNode& file);
    void ReadGloomers(const JsonNode& file);
    void ReadHumans(const JsonNode& file);
    void ReadMaps(const JsonNode& file);
    void ReadRanks(const JsonNode& file);
    void ReadRewards(const JsonNode& file);
    void ReadWheel(const JsonNode& file);
    void ReadNewPlayer(const JsonNode& file);
    /// Fails unless the entry's "IdData" names an item of that kind.
    int ReadPaidItem(const JsonNode& entry, RewardType kind) const;

    std::deque<GunData> gunStore;
    std::deque<Gloomer> gloomerStore;
    std::deque<PlayerSkin> skinStore;
    std::deque<HumanBotData> humanBotStore;
};

} // namespace gloomers
