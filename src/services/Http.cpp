/*
 * Matches header names regardless of case, looks a name up in a response, where the first match
 * wins, and rejects header text that could end its own line.
 */
#include "services/Http.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string_view>

namespace gloomers::services {

bool IsSameHeader(const std::string& a, const std::string& b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::optional<std::string> HttpResponse::Header(const std::string& name) const {
    for (const auto& [key, value] : headers)
        if (IsSameHeader(key, name))
            return value;
    return std::nullopt;
}

void CheckHttpHeader(const std::string& name, const std::string& value) {
    // The explicit length of 3 keeps the NUL in the set; built from the literal alone, the view
    // would stop before it and a NUL would pass.
    constexpr std::string_view LineEnds{"\r\n\0", 3};
    if (name.empty() || name.find_first_of(LineEnds) != name.npos || name.find_first_of(": ;") != name.npos)
        throw std::invalid_argument("an HTTP header's name must be one word");
    if (value.find_first_of(LineEnds) != value.npos)
        throw std::invalid_argument("the HTTP header \"" + name + "\" holds a line break");
}

} // namespace gloomers::services
