#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gloomers {

struct RichCharacter {
    char32_t code = 0;
    /// Set inside a colour tag.
    std::optional<Color> color;
};

/// Decodes UTF-8 and takes out the tags `<color=name>`, `<color=#RRGGBB[AA]>` and `</color>`. Tags nest, and an
/// unclosed one runs to the end. Anything else between angle brackets is plain text.
std::vector<RichCharacter> ParseRichText(std::string_view text);

} // namespace gloomers
