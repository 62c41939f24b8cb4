/*
 * Converts bytes to Base64 text and back by shifting input into `pending` and taking output off
 * its top, with `pendingBits` counting the bits not yet used. Older bits stay above those and are
 * masked or cast away.
 */
#include "match/data/Base64.h"

namespace gloomers::Base64 {
namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char Padding = '=';
constexpr std::size_t GroupLength = 4;
constexpr int DigitBits = 6;
constexpr int ByteBits = 8;
constexpr unsigned DigitMask = 0x3F;

} // namespace

std::string Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    unsigned pending = 0;
    int pendingBits = 0;
    for (const std::uint8_t byte : bytes) {
        pending = (pending << ByteBits) | byte;
        pendingBits += ByteBits;
        while (pendingBits >= DigitBits) {
            pendingBits -= DigitBits;
            text += Alphabet[(pending >> pendingBits) & DigitMask];
        }
    }
    // One or two bits short of a digit are not enough here: the leftover 2 or 4 bits are filled up
    // with zeros. The single byte 0xFF gives '/', then 11 becomes 110000, which is 'w', and
    // padding makes "/w==".
    if (pendingBits > 0)
        text += Alphabet[(pending << (DigitBits - pendingBits)) & DigitMask];
    while (text.size() % GroupLength != 0)
        text += Padding;
    return text;
}

std::optional<std::vector<std::uint8_t>> Decode(std::string_view text) {
    if (text.size() % GroupLength != 0)
        return std::nullopt;
    // A third padding sign stays in the text and fails the alphabet lookup below.
    for (int i = 0; i < 2 && text.ends_with(Padding); ++i)
        text.remove_suffix(1);

    std::vector<std::uint8_t> bytes;
    unsigned pending = 0;
    int pendingBits = 0;
    for (const char letter : text) {
        const std::size_t digit = Alphabet.find(letter);
        if (digit == std::string_view::npos)
            return std::nullopt;
        pending = (pending << DigitBits) | static_cast<unsigned>(digit);
        pendingBits += DigitBits;
        if (pendingBits >= ByteBits) {
            pendingBits -= ByteBits;
            bytes.push_back(static_cast<std::uint8_t>(pending >> pendingBits));
        }
    }
    return bytes;
}

} // namespace gloomers::Base64
