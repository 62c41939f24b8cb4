#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// RFC 4648 Base64: standard alphabet, padded, no line breaks.
namespace gloomers::Base64 {

std::string Encode(std::span<const std::uint8_t> bytes);

/// Empty when the text is not Base64.
std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);

} // namespace gloomers::Base64
