#pragma once

#include "engine/core/Color.h"

#include <fmt/core.h>

#include <string>

namespace gloomers::Ferrox {

/// "<color=#RRGGBB>", which colours a text from there on.
inline std::string ColorTag(Color color) {
    const auto byte = [](float channel) { return Math::RoundToInt(Math::Clamp01(channel) * 255); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}>", byte(color.r), byte(color.g), byte(color.b));
}

} // namespace gloomers::Ferrox
