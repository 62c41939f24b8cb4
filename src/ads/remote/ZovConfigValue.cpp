/*
 * Parses a remote value's text as a boolean, a floating-point number or a whole number, and throws
 * ConfigFormatError unless the entire text fits. Both number parsers first let SplitSign remove
 * the blanks and one sign, then read the rest with std::from_chars, which ignores the locale, and
 * put the sign back at the end.
 */
#include "ads/remote/ZovConfigValue.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace gloomers {
namespace {

constexpr std::array<std::string_view, 6> TrueWords{"1", "true", "t", "yes", "y", "on"};
constexpr std::array<std::string_view, 7> FalseWords{"0", "false", "f", "no", "n", "off", ""};

[[noreturn]] void Refuse(const std::string& data, std::string_view form) {
    throw ConfigFormatError(fmt::format("ConfigValue '{}' is not a {} value", data, form));
}

/// A number's sign, and what follows it without the blanks around.
struct SignedText {
    bool negative = false;
    std::string digits;
};

SignedText SplitSign(std::string_view text) {
    constexpr std::string_view Blanks = " \t\n\v\f\r";
    // In a text of blanks alone the search returns npos, and the minimum keeps remove_prefix
    // within the text.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    // When nothing is left, npos + 1 wraps to 0 and the result is empty.
    text = text.substr(0, text.find_last_not_of(Blanks) + 1);
    // Just one sign is taken: "--5" leaves "-5", which the callers refuse because it does not
    // start with a digit.
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    return {negative, std::string(text)};
}

bool StartsWithDigit(std::string_view text) {
    return !text.empty() && std::isdigit(static_cast<unsigned char>(text.front()));
}

// Stops at the decimal point or exponent: "1,234.5" becomes "1234.5", while "1.2,3" keeps its
// comma and is refused later.
void DropThousandsCommas(std::string& digits) {
    const auto wholeEnd = digits.begin() + std::ssize(digits.substr(0, digits.find_first_of(".eE")));
    digits.erase(std::remove(digits.begin(), wholeEnd, ','), wholeEnd);
}

} // namespace

bool ZovConfigValue::BooleanValue() const {
    std::string word = StringValue();
    if (word.ends_with('\n'))
        word.pop_back();
    for (char& letter : word)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));

    if (std::ranges::count(TrueWords, word) > 0)
        return true;
    if (std::ranges::count(FalseWords, word) > 0)
        return false;
    Refuse(*data, "boolean");
}

double ZovConfigValue::DoubleValue() const {
    if (!data)
        return 0;
    auto [negative, digits] = SplitSign(*data);
    // Keeps out "inf" and "nan", which std::from_chars would accept, but lets ".5" through.
    if (!StartsWithDigit(digits) && !digits.starts_with('.'))
        Refuse(*data, "number");
    DropThousandsCommas(digits);

    double magnitude = 0;
    const char* const last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, magnitude);
    if (error == std::errc::invalid_argument || end != last)
        Refuse(*data, "number");
    if (error == std::errc::result_out_of_range)
        magnitude = std::strtod(digits.c_str(), nullptr); // Tells too large (infinity) from too small (zero).
    return negative ? -magnitude : magnitude;
}

float ZovConfigValue::FloatValue() const {
    constexpr double Largest = std::numeric_limits<float>::max();
    // Clamped before the cast, because converting a double beyond float's range is undefined.
    // "1e39" gives the largest float.
    return static_cast<float>(std::clamp(DoubleValue(), -Largest, Largest));
}

std::int64_t ZovConfigValue::LongValue() const {
    if (!data)
        return 0;
    const auto [negative, digits] = SplitSign(*data);
    std::int64_t magnitude = 0;
    const char* const last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, magnitude);
    // Stricter than DoubleValue: "1,000" and "1.5" both stop before the end and are refused.
    if (!StartsWithDigit(digits) || end != last)
        Refuse(*data, "whole number");
    // The magnitude is parsed as positive, so the type's minimum, -9223372036854775808, also
    // overflows and is returned exactly by this branch.
    if (error == std::errc::result_out_of_range)
        return negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    return negative ? -magnitude : magnitude;
}

} // namespace gloomers
