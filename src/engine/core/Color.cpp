/*
 * Turns text into a colour, first by exact, case-sensitive name and then as hexadecimal digits
 * after a "#". Text in another form gives no value.
 */
#include "engine/core/Color.h"

#include <charconv>
#include <utility>

namespace gloomers {

std::optional<Color> Color::Parse(std::string_view text) {
    static constexpr std::pair<std::string_view, Color> named[] = {
        {"white", Colors::White}, {"black", Colors::Black},   {"grey", Colors::Grey},     {"red", Colors::Red},
        {"green", Colors::Green}, {"blue", Colors::Blue},     {"yellow", Colors::Yellow}, {"magenta", Colors::Magenta},
        {"cyan", Colors::Cyan},   {"orange", Colors::Orange},
    };
    for (const auto& [name, color] : named)
        if (text == name)
            return color;
    if (!text.starts_with('#'))
        return std::nullopt;

    text.remove_prefix(1);
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // Digits must reach the end of the text, so "#12G" fails here, as does a lone "#" or a value
    // beyond 32 bits.
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    switch (text.size()) {
    case 3:
        // Spreads the digits apart, then doubles each: F80 becomes 0F0800, and times 0x11 that is
        // FF8800.
        return Hex(((value & 0xF00) << 8 | (value & 0xF0) << 4 | (value & 0xF)) * 0x11);
    case 6:
        return Hex(value);
    case 8:
        return Hex(value >> 8, static_cast<float>(value & 0xFF) / 255);
    default:
        return std::nullopt;
    }
}

} // namespace gloomers
