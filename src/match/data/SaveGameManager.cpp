#include "match/data/SaveGameManager.h"

#include "engine/core/JsonNode.h"
#include "engine/core/Log.h"
#include "engine/storage/Storage.h"
#include "match/data/SaveFormat.h"

namespace gloomers {
namespace {

template <class Record>
void Save(std::string_view path, const Record& record) {
    Storage::Write(path, SaveFormat::Write(record));
}

template <class Record>
std::optional<Record> Load(std::string_view path) {
    const std::optional<std::string> text = Storage::Read(path);
    if (!text || text->empty())
        return std::nullopt;
    try {
        return SaveFormat::Read<Record>(*text, path);
    } catch (const AssetError& error) {
        const std::optional<std::string> copy = Storage::KeepAside(path, *text);
        if (copy)
            Storage::Delete(path);
        Log::Error("A save file is damaged and starts afresh ({}). Its copy: {}", error.what(), copy.value_or("none"));
        return std::nullopt;
    }
}

} // namespace

void SaveGameManager::SavePlayerData(const PlayerSaveData& record) {
    Save(playerPath, record);
}

std::optional<PlayerSaveData> SaveGameManager::LoadPlayerData() {
    return Load<PlayerSaveData>(playerPath);
}

void SaveGameManager::SaveSkinData(const SkinWrapper& record) {
    Save(skinPath, record);
}

std::optional<SkinWrapper> SaveGameManager::LoadSkinData() {
    return Load<SkinWrapper>(skinPath);
}

void SaveGameManager::SaveBaseSkinData(const SkinBaseWrapper& record) {
    Save(skinBasePath, record);
}

std::optional<SkinBaseWrapper> SaveGameManager::LoadBaseSkinData() {
    return Load<SkinBaseWrapper>(skinBasePath);
}

void SaveGameManager::SaveGBotData(const GloomerWrapper& record) {
    Save(gBotPath, record);
}

std::optional<GloomerWrapper> SaveGameManager::LoadGBotData() {
    return Load<GloomerWrapper>(gBotPath);
}

void SaveGameManager::SaveBaseGBotData(const GloomerBaseWrapper& record) {
    Save(gBotBasePath, record);
}

std::optional<GloomerBaseWrapper> SaveGameManager::LoadBaseGBotData() {
    return Load<GloomerBaseWrapper>(gBotBasePath);
}

void SaveGameManager::SaveRewardData(const RewardWrapper& record) {
    Save(rewardPath, record);
}

std::optional<RewardWrapper> SaveGameManager::LoadRewardData() {
    return Load<RewardWrapper>(rewardPath);
}

void SaveGameManager::SaveBaseRewardData(const RewardBaseWrapper& record) {
    Save(rewardBasePath, record);
}

std::optional<RewardBaseWrapper> SaveGameManager::LoadBaseRewardData() {
    return Load<RewardBaseWrapper>(rewardBasePath);
}

} // namespace gloomers
