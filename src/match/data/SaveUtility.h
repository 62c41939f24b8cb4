#pragma once

#include "match/data/PlayerModel.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

/// Keeps the progress record in the preference store, under the package identifier, as Base64 of its binary form.
namespace gloomers::SaveUtility {

/// Stores and returns a new record when there is none, or when the stored one is damaged; that one is kept aside. A
/// store that could not be read gives a new record, and nothing is stored.
PlayerModel LoadGameData();
void SaveGameData(const PlayerModel& saveData);
/// The record as the file on the disk holds it, which the preference store may not after a failed write. Nothing
/// when there is none, it is damaged or the file could not be read in this run; nothing is written.
std::optional<PlayerModel> StoredGameData();

std::vector<std::uint8_t> ToByteArray(const PlayerModel& data);
/// Logs the reason and gives nothing when the bytes are no progress record.
std::optional<PlayerModel> FromByteArray(std::span<const std::uint8_t> array);

} // namespace gloomers::SaveUtility
