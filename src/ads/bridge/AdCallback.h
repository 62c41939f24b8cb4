#pragma once

#include "ads/bridge/AdEnums.h"

#include <functional>
#include <optional>
#include <string>

namespace gloomers::KEVO {

/// Hears the states of one show request, on the main thread. `ID` is the unit's index in its format's list.
using AdCallback = std::function<void(int ID, AdUnitState state)>;

/// Names the button or popup that asked for an ad.
using AdPlacement = std::optional<std::string>;

} // namespace gloomers::KEVO
