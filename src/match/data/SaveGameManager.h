#pragma once

#include "match/base/Singleton.h"
#include "match/data/SaveRecords.h"

#include <optional>
#include <string_view>

namespace gloomers {

/// Reads and writes the JSON save files, each as a whole.
///
/// A file is read once and then kept for the World until the game writes it, or until anything on the disk fails, so
/// that the screens may ask every frame. Each load gives its own copy.
///
/// A load gives nothing for a missing or empty file. One that does not parse is reported once, kept aside under
/// another name, and counts as missing from then on. When its copy cannot be written, the file is held (see
/// Storage::Held) as one that cannot be read is: it loads as nothing, and a save of it fails, with its change, for the
/// rest of the run. A value out of its range is logged and set right, and an entry that names no catalogue item is
/// left out.
class SaveGameManager : public Singleton<SaveGameManager> {
public:
    static constexpr std::string_view playerPath = "/savePlayer.json";
    static constexpr std::string_view skinPath = "/saveSkin.json";
    static constexpr std::string_view skinBasePath = "/saveBaseSkin.json";
    static constexpr std::string_view gBotPath = "/saveGBot.json";
    static constexpr std::string_view gBotBasePath = "/saveBaseGBot.json";
    static constexpr std::string_view rewardPath = "/saveReward.json";
    static constexpr std::string_view rewardBasePath = "/saveBaseReward.json";

    void SavePlayerData(const PlayerSaveData& record);
    void SaveSkinData(const SkinWrapper& record);
    void SaveBaseSkinData(const SkinBaseWrapper& record);
    void SaveGBotData(const GloomerWrapper& record);
    void SaveBaseGBotData(const GloomerBaseWrapper& record);
    void SaveRewardData(const RewardWrapper& record);
    void SaveBaseRewardData(const RewardBaseWrapper& record);

    std::optional<PlayerSaveData> LoadPlayerData();
    std::optional<SkinWrapper> LoadSkinData();
    std::optional<SkinBaseWrapper> LoadBaseSkinData();
    std::optional<GloomerWrapper> LoadGBotData();
    std::optional<GloomerBaseWrapper> LoadBaseGBotData();
    std::optional<RewardWrapper> LoadRewardData();
    std::optional<RewardBaseWrapper> LoadBaseRewardData();

    /// Makes the next loads read the files again.
    static void Forget();
};

} // namespace gloomers
