#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "match/base/GameMod.h"
#include "match/data/CatalogueEnums.h"

#include <string>
#include <vector>

namespace gloomers {

/// What guns and skins have in common: how the player comes to own them.
struct Unlockable {
    int Id = 0;
    bool Unlock = false; ///< Owned. For a gun only the catalogue's default: see `PlayerModel::OwnsGun`.
    ArchiveType ArType = ArchiveType::Default;
    int Price = 0;                             ///< Gold, for kind Coins.
    int TotalAds = 0;                          ///< Watched ads needed, for kind Ads.
    int CurrentAds = 0;                        ///< Watched so far.
    ArchiveRank ArRank = ArchiveRank::Bronze1; ///< The tier that pays it, for kind Rank.
};

/// A gloomer skin.
struct Gloomer : Unlockable {
    std::string Name;
    Sprite Img;
    int Damage = 0;
    std::string SoundName; ///< Both sounds are keys of `AudioManager::SoundBot`.
    std::string JumpscareSound = "Jumpscare";
    AnimatorController RuntimeAnimatorController;
};

struct GunData : Unlockable {
    std::string Name; ///< The pooled gun's name.
    std::string ShopName;
    Sprite GunImg;
    int Damage = 0; ///< Given to the player's stats with the gun.
    Template GunItem;
    Sprite GunThumb;
    GunType GunMainType = GunType::Pistol;
    Sprite GunIconUI;
};

/// A human skin. Its `Id` is its position in the catalogue.
struct PlayerSkin : Unlockable {
    std::string Name;
    Texture Txture; ///< Worn by the hands.
    Sprite Skin;    ///< The portrait.
};

struct HumanBotData {
    int Id = 0;
    std::string Name;
    bool Unlock = false;
};

struct MapData {
    int MapID = 0;
    std::string MapText; ///< The title on its card.
    std::string MapName; ///< Its scene's name.
    bool Unlock = false;
    bool UseAds = false;
    ArchiveType ArType = ArchiveType::Default;
    Sprite MapImg;
    GameMod MapMod = GameMod::Normal;
    bool isNew = false;
};

/// The band of the rank points above `MinRank`, up to and including `MaxRank`.
struct RankData {
    int MinRank = 0;
    int MaxRank = 0;
    Sprite RankIc;
};

/// A card of the rank track.
struct RewardData {
    Sprite RewardSprite;
    Sprite IconRank;
    RewardType type = RewardType::Gold;
    int Gold = 0;
    int TotalRank = 0; ///< The rank points that it asks for.
    ArchiveRank Rank = ArchiveRank::Bronze1;
    int IdData = 0;        ///< The gun, skin or gloomer that it pays.
    bool Unlock = false;   ///< Reached.
    bool IsObtain = false; ///< Taken.
};

/// A slot of the wheel.
struct SpinSlotData {
    Sprite SlotImg;
    SpinType SlotType = SpinType::Gold;
    int GoldAmount = 0;
    int RankAmount = 0;
    int IdData = 0;
};

// Several lists may hold the same item. The items belong to `Catalogues` and live as long as the World.

struct ListGloomerData {
    std::vector<Gloomer*> Gloomers;
};

struct GunsData {
    std::vector<GunData*> GunsDataList;
};

struct PlayerSkinList {
    std::vector<PlayerSkin*> SkinList;
};

struct ListHumanBotData {
    std::vector<HumanBotData*> HumanBots;
};

struct MapDataList {
    std::vector<MapData> DataMaps;
};

struct RankDataList {
    std::vector<RankData> RankListData;
};

struct RewardsData {
    std::vector<RewardData> RewardDataList;
};

struct SpinSlotDataList {
    std::vector<SpinSlotData> ListSlotData;
};

/// The live player state, which hands the player's choices from the home screen to a match and back.
struct PlayerBaseData {
    std::string Team = "Human"; ///< Or "Monster".
    int Gold = 0;
    float CurrentRank = 0; ///< Rank points.
    std::vector<Sprite> RankIcons;
    GunData* PlayerGunSelected = nullptr; ///< Null: the match picks one.
    PlayerSkin* PlayerSelectedSkin = nullptr;
    Gloomer* PlayerSelectedGBot = nullptr;
    std::string MapSelected; ///< A scene name.
    GameMod PlayerModSelected = GameMod::Normal;
    bool SoundOn = true;
    bool VibrateOn = true;
    float ScrollVal = 0;
};

} // namespace gloomers
