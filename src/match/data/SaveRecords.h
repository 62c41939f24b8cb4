#pragma once

#include "match/data/CatalogueRecords.h"

#include <string>
#include <vector>

// The contents of the JSON save files: copies of catalogue entries and of the live player state.

namespace gloomers {

/// Only `Gold` and `CurrentRank` are ever used after a load.
struct PlayerSaveData {
    PlayerSaveData() = default;
    explicit PlayerSaveData(const PlayerBaseData& live);

    std::string Team;
    int Gold = 0;
    float CurrentRank = 0;
    std::vector<Sprite> RankIcons;
    GunData* PlayerGunSelected = nullptr;
    PlayerSkin* PlayerSelectedSkin = nullptr;
    Gloomer* PlayerSelectedGBot = nullptr;
    std::string MapSelected;
    bool MusicOn = false; ///< Never set: the music switch lives in the preferences.
    bool SoundOn = false;
    bool VibrateOn = false;
    float ScrollVal = 0;
};

struct Skin : Unlockable {
    Skin() = default;
    explicit Skin(const PlayerSkin& skin) : Unlockable(skin), Txture(skin.Txture), SkinSprite(skin.Skin) {}

    Texture Txture;
    Sprite SkinSprite;
};

struct GloomerSave : Unlockable {
    GloomerSave() = default;
    explicit GloomerSave(const Gloomer& gloomer)
        : Unlockable(gloomer), Img(gloomer.Img), Damage(gloomer.Damage), SoundName(gloomer.SoundName) {}

    Sprite Img;
    int Damage = 0;
    std::string SoundName;
};

/// A stored card holds every field of its catalogue card.
using RewardSpin = RewardData;

/// The unlocked human skins.
struct SkinWrapper {
    explicit SkinWrapper(const std::vector<PlayerSkin*>& skins = {});
    std::vector<Skin> SkWrapper;
};

/// Every human skin, by position.
struct SkinBaseWrapper {
    explicit SkinBaseWrapper(const std::vector<PlayerSkin*>& skins = {});
    std::vector<Skin> SkBaseWrapper;
};

/// The unlocked gloomers.
struct GloomerWrapper {
    explicit GloomerWrapper(const std::vector<Gloomer*>& gloomers = {});
    std::vector<GloomerSave> GBossWrapper;
};

/// Every gloomer, by position.
struct GloomerBaseWrapper {
    explicit GloomerBaseWrapper(const std::vector<Gloomer*>& gloomers = {});
    std::vector<GloomerSave> GBotBaseWrpper;
};

/// The rank track.
struct RewardBaseWrapper {
    std::vector<RewardSpin> ReBaseWrapper;
};

struct RewardWrapper {
    std::vector<RewardSpin> ReWrapper;
};

} // namespace gloomers
