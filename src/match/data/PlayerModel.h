#pragma once

#include <vector>

namespace gloomers {

struct GunData;

/// What the player has done with one map.
struct PlayerMapData {
    int MapID = 0;
    bool Unlock = false; ///< Opened by a watched ad.
    bool UseAds = false; ///< Asks for an ad before it can be played.
    bool Won = false;

    bool operator==(const PlayerMapData&) const = default;
};

/// A gun that the player owns (`Unlock`) or has begun to earn by ads.
struct GunModel {
    int Id = 0;
    bool Unlock = false;
    int TotalAds = 0;
    int CurrentAds = 0;

    /// A locked entry with the catalogue's ad counters.
    static GunModel From(const GunData& gun);

    bool operator==(const GunModel&) const = default;
};

/// The progress record. `SaveUtility` keeps it in the preference store.
struct PlayerModel {
    std::vector<PlayerMapData> playerMapdata;
    std::vector<GunModel> unlockedGun;
    bool firstLoaded = false;
    bool startTutorial = false;
    bool ingameTutorial = false;
    bool ingameTutorialLess = false;
    bool trophyTutorial = false;
    bool endLevelCoinTutorial = false;
    bool interactTutorial = false;
    bool shopTutorial = false;
    bool mazeTutorial = false;
    int gachaTime = 0; ///< Presses of the wheel's gold button, refused ones included.

    /// Empties both lists and clears the tutorial flags, but for `ingameTutorialLess` and `mazeTutorial`.
    void ResetData();

    /// A record stored without its gun list reads as having an empty one.
    std::vector<GunModel>& GetUnlockedGun() { return unlockedGun; }

    /// The first entry of that id, or null. Adding an entry invalidates the result.
    GunModel* FindGun(int id);
    PlayerMapData* FindMap(int mapId);

    /// False also for a gun that is only partly earned.
    bool OwnsGun(int id) const;

    bool operator==(const PlayerModel&) const = default;
};

} // namespace gloomers
