/*
 * Turns UTF-8 text with colour tags into a flat list of characters, each with its own colour. The
 * parser first tries to take a tag off the front of the remaining text, and otherwise decodes one
 * character. Open colours form a stack, whose top colours the next character. Either step shortens
 * the text, so the loop ends on malformed input too.
 */
#include "engine/ui/text/RichText.h"

#include <bit>

namespace gloomers {
namespace {

constexpr std::string_view OpenTag = "<color=";
constexpr std::string_view CloseTag = "</color>";
constexpr char32_t Unreadable = U'?';

std::optional<Color> ParseColor(std::string_view value) {
    // The size test keeps a lone quote from counting as both ends.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    return Color::Parse(value);
}

/// Takes a colour tag off the front of `text`, if one stands there, and applies it to the open colours.
bool TakeTag(std::string_view& text, std::vector<Color>& open) {
    if (text.starts_with(CloseTag)) {
        // A closing tag with nothing open is still swallowed.
        if (!open.empty())
            open.pop_back();
        text.remove_prefix(CloseTag.size());
        return true;
    }
    if (!text.starts_with(OpenTag))
        return false;
    const std::size_t end = text.find('>');
    if (end == std::string_view::npos)
        return false;
    const std::optional<Color> color = ParseColor(text.substr(OpenTag.size(), end - OpenTag.size()));
    if (!color)
        return false;
    open.push_back(*color);
    text.remove_prefix(end + 1);
    return true;
}

char32_t TakeCharacter(std::string_view& text) {
    const auto first = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence's length: 0xC3 has two, leaving 3 as its payload, and
    // a following 0xA9 makes 3 << 6 | 0x29 = 233.
    const int length = std::countl_one(first);
    if (length == 0)
        return first;
    if (length == 1 || length > 4)
        return Unreadable;
    char32_t code = first & (0x7fu >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence stays in the text, to be read as the start of the next
        // character.
        if (text.empty() || (text.front() & 0xc0) != 0x80)
            return Unreadable;
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return code;
}

} // namespace

std::vector<RichCharacter> ParseRichText(std::string_view text) {
    std::vector<RichCharacter> characters;
    std::vector<Color> open;
    while (!text.empty()) {
        if (TakeTag(text, open))
            continue;
        characters.push_back({TakeCharacter(text), open.empty() ? std::nullopt : std::optional(open.back())});
    }
    return characters;
}

} // namespace gloomers
