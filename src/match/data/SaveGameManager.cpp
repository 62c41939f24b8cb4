#include "match/data/SaveGameManager.h"

#include "engine/core/JsonNode.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/storage/Storage.h"
#include "match/data/Catalogues.h"
#include "match/data/SaveFormat.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>

namespace gloomers {
namespace {

/// What the files hold as far as this run knows, for the whole World. Whatever goes wrong on the disk makes every
/// record be read again, since a failed change may have left the files other than they were written.
struct FileState {
    int generation = 0;
    bool watching = false;
    /// Damaged files whose copy could not be written: nothing is written over them.
    std::set<std::string, std::less<>> held;
};

FileState& Files() {
    FileState& state = World::Current().Slot<FileState>();
    if (!std::exchange(state.watching, true))
        Storage::Failed().Add([](std::string_view) { ++World::Current().Slot<FileState>().generation; });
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

// Values outside their range cost only themselves: each is logged and set right.

void Check(std::string_view path, int& value, int least, int most, std::string_view what) {
    if (value >= least && value <= most)
        return;
    const int fixed = std::clamp(value, least, most);
    Log::Warning("{}: {} {} is out of range ({} to {}); {} is used", path, what, value, least, most, fixed);
    value = fixed;
}

void Check(std::string_view path, float& value, std::string_view what) {
    if (std::isfinite(value) && value >= 0)
        return;
    Log::Warning("{}: {} {} is out of range (0 or more); 0 is used", path, what, value);
    value = 0;
}

template <class Entry>
void CheckOffer(std::string_view path, Entry& entry) {
    Check(path, entry.TotalAds, 0, std::numeric_limits<int>::max(), "TotalAds");
    Check(path, entry.CurrentAds, 0, entry.TotalAds, "CurrentAds");
    Check(path, entry.Price, 0, std::numeric_limits<int>::max(), "Price");
}

/// Keeps the entries whose id names an item of the catalogue.
template <class Entry>
void CheckIds(std::string_view path, std::vector<Entry>& entries, auto exists) {
    std::erase_if(entries, [&](const Entry& entry) {
        if (exists(entry.Id))
            return false;
        Log::Warning("{}: there is no item {} in the catalogue; the entry is left out", path, entry.Id);
        return true;
    });
    for (Entry& entry : entries)
        CheckOffer(path, entry);
}

void CheckRecord(std::string_view path, PlayerSaveData& record) {
    Check(path, record.Gold, 0, std::numeric_limits<int>::max(), "Gold");
    Check(path, record.CurrentRank, "CurrentRank");
}

void CheckRecord(std::string_view path, SkinWrapper& record) {
    CheckIds(path, record.SkWrapper, [](int id) { return Catalogues::Get().FindSkin(id) != nullptr; });
}

void CheckRecord(std::string_view path, GloomerWrapper& record) {
    CheckIds(path, record.GBossWrapper, [](int id) { return Catalogues::Get().FindGloomer(id) != nullptr; });
}

// The base lists match the catalogue by position, so their ids are not used; their counts are.

void CheckRecord(std::string_view path, SkinBaseWrapper& record) {
    for (Skin& entry : record.SkBaseWrapper)
        CheckOffer(path, entry);
}

void CheckRecord(std::string_view path, GloomerBaseWrapper& record) {
    for (GloomerSave& entry : record.GBotBaseWrpper)
        CheckOffer(path, entry);
}

bool PaysKnownItem(const RewardSpin& card) {
    const Catalogues& catalogues = Catalogues::Get();
    switch (card.type) {
    case RewardType::Gun:
        return catalogues.FindGun(card.IdData) != nullptr;
    case RewardType::Skin:
        return catalogues.FindSkin(card.IdData) != nullptr;
    case RewardType::GBot:
        return catalogues.FindGloomer(card.IdData) != nullptr;
    default:
        return true;
    }
}

/// Cards count by position, so a card that pays no known item becomes the catalogue's card there, as far as the
/// player has got with it.
void CheckCards(std::string_view path, std::vector<RewardSpin>& cards) {
    const std::vector<RewardData>& catalogue = Catalogues::Get().rewards.RewardDataList;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        RewardSpin& card = cards[i];
        if (!PaysKnownItem(card)) {
            Log::Warning("{}: card {} pays item {}, which its catalogue lacks; the catalogue's card is used", path, i,
                         card.IdData);
            if (i < catalogue.size()) {
                const bool reached = card.Unlock;
                const bool taken = card.IsObtain;
                card = catalogue[i];
                card.Unlock = reached;
                card.IsObtain = taken;
            }
        }
        Check(path, card.Gold, 0, std::numeric_limits<int>::max(), "Gold");
        Check(path, card.TotalRank, 0, std::numeric_limits<int>::max(), "TotalRank");
    }
    // A card beyond the catalogue is never shown, and one that still pays nothing known goes.
    std::erase_if(cards, [](const RewardSpin& card) { return !PaysKnownItem(card); });
}

void CheckRecord(std::string_view path, RewardBaseWrapper& record) {
    CheckCards(path, record.ReBaseWrapper);
}

void CheckRecord(std::string_view path, RewardWrapper& record) {
    CheckCards(path, record.ReWrapper);
}

template <class Record>
std::optional<Record> ReadFile(std::string_view path) {
    const std::optional<std::string> text = Storage::Read(path);
    if (!text || text->empty())
        return std::nullopt;
    FileState& files = Files();
    try {
        Record record = SaveFormat::Read<Record>(*text, path);
        CheckRecord(path, record);
        return record;
    } catch (const AssetError& error) {
        const std::optional<std::string> copy = Storage::KeepAside(path, *text);
        if (copy && Storage::Delete(path)) {
            if (const auto found = files.held.find(path); found != files.held.end())
                files.held.erase(found);
            Log::Error("A save file is damaged and starts afresh ({}). Its copy: {}", error.what(), *copy);
        } else {
            files.held.emplace(path);
            Log::Error("A save file is damaged ({}), and no copy of it could be written: it is left as it is, and "
                       "this run plays on without it",
                       error.what());
        }
        return std::nullopt;
    }
}

template <class Record>
void Save(std::string_view path, const Record& record) {
    FileState& files = Files();
    if (files.held.contains(path))
        return;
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
