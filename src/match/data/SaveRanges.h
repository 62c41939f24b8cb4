#pragma once

#include "match/data/SaveRecords.h"

#include <string_view>

/// Sets right the values of a record read from `path` that lie outside their range, so that each costs only itself:
/// gold, rank points, prices and ad counts are never negative, and no count is above its total; an unlocked entry
/// that names no catalogue item is left out, and a rank card that pays none becomes the catalogue's card at its
/// position. Each kind of fault is logged once for the file, with its first instance and how many there were.
namespace gloomers::SaveRanges {

void Check(std::string_view path, PlayerSaveData& record);
void Check(std::string_view path, SkinWrapper& record);
void Check(std::string_view path, SkinBaseWrapper& record);
void Check(std::string_view path, GloomerWrapper& record);
void Check(std::string_view path, GloomerBaseWrapper& record);
void Check(std::string_view path, RewardBaseWrapper& record);
void Check(std::string_view path, RewardWrapper& record);

} // namespace gloomers::SaveRanges
