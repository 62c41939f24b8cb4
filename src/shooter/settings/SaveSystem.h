#pragma once

#include "engine/core/JsonNode.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The framework's JSON files in the data folder. A record has `ToJson()` and a static `FromJson(const JsonNode&)`.
/// File names come without their extension.
namespace gloomers::Ferrox::SaveSystem {

inline constexpr std::string_view SettingsFile = "Settings";

void Write(std::string_view fileName, const std::string& json);
/// Calls `read` if the file exists and can be read in this run. One that does not parse, or that `read` rejects, is
/// logged and moved aside.
void Read(std::string_view fileName, const std::function<void(const JsonNode&)>& read);
/// The framework's own files that exist. The folder also holds the game's saves and preferences, which are not these.
std::vector<std::string> SavedFiles();

template <class Record>
void Save(const Record& record, std::string_view fileName) {
    Write(fileName, record.ToJson());
}

template <class Record>
std::optional<Record> Load(std::string_view fileName) {
    std::optional<Record> record;
    Read(fileName, [&](const JsonNode& json) { record = Record::FromJson(json); });
    return record;
}

template <class Record>
std::vector<Record> LoadAll() {
    std::vector<Record> records;
    for (const std::string& fileName : SavedFiles())
        Read(fileName, [&](const JsonNode& json) { records.push_back(Record::FromJson(json)); });
    return records;
}

void DeleteSave(std::string_view fileName);
void DeleteAllSaves();

} // namespace gloomers::Ferrox::SaveSystem
