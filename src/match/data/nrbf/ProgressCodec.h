#pragma once

#include "match/data/PlayerModel.h"

#include <cstdint>
#include <span>
#include <vector>

namespace gloomers::nrbf {

std::vector<std::uint8_t> WriteProgress(const PlayerModel& model);

/// Accepts the stream of any conforming writer; members that it lacks keep their defaults. Throws `FormatError`.
PlayerModel ReadProgress(std::span<const std::uint8_t> bytes);

} // namespace gloomers::nrbf
