#include "match/data/SaveGameManager.h"

#include "engine/core/JsonNode.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/storage/Storage.h"
#include "match/data/SaveFormat.h"
#include "match/data/SaveRanges.h"

#include <string>
#include <utility>

namespace gloomers {
namespace {

/// What the files hold as far as this run knows, for the whole World. Whatever goes wrong on the disk makes every
/// record be read again, since a failed change may have left the files other than they were written.
struct FileState {
    int generation = 0;
    bool watching = false;
};

FileState& Files() {
    FileState& state = World::Current().Slot<FileState>();
    if (!std::exchange(state.watching, true))
        Storage::Failed().Add(
            [](std::string_view, Storage::Cause) { ++World::Current().Slot<FileState>().generation; });
    return state;
}

/// The last record read from one file, valid while `generation` is the World's.
template <class Record>
struct Cached {
    int generation = -1;
    std::optional<Record> record;
};

template <class Record>
Cached<Record>& CacheOf() {
    return World::Current().Slot<Cached<Record>>();
}

/// A file held for this run (it could not be read, or its damage could not be kept aside) reads as nothing and is not
/// read again: what it holds is unknown until the next start, and nothing is written over it.
template <class Record>
std::optional<Record> ReadFile(std::string_view path) {
    if (Storage::Held(path))
        return std::nullopt;
    const std::optional<std::string> text = Storage::Read(path);
    if (!text || text->empty())
        return std::nullopt;
    try {
        Record record = SaveFormat::Read<Record>(*text, path);
        SaveRanges::Check(path, record);
        return record;
    } catch (const AssetError& error) {
        const std::optional<std::string> copy = Storage::KeepAside(path, *text);
        if (copy && Storage::Delete(path)) {
            Log::Error("A save file is damaged and starts afresh ({}). Its copy: {}", error.what(), *copy);
        } else {
            Storage::Hold(path);
            Log::Error("A save file is damaged ({}), and no copy of it could be written: it is left as it is, and "
                       "this run plays on without it",
                       error.what());
        }
        return std::nullopt;
    }
}

/// A held file refuses the write, which fails the change it belongs to and tells the player.
template <class Record>
void Save(std::string_view path, const Record& record) {
    CacheOf<Record>().generation = -1;
    Storage::Write(path, SaveFormat::Write(record));
}

template <class Record>
std::optional<Record> Load(std::string_view path) {
    Cached<Record>& cached = CacheOf<Record>();
    if (cached.generation != Files().generation) {
        std::optional<Record> record = ReadFile<Record>(path);
        cached.record = std::move(record);
        cached.generation = Files().generation;
    }
    return cached.record;
}

} // namespace

void SaveGameManager::Forget() {
    ++Files().generation;
}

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
