#include "match/data/Base64.h"

namespace gloomers::Base64 {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPadding = '=';
constexpr std::size_t kGroupLength = 4;
constexpr int kDigitBits = 6;
constexpr int kByteBits = 8;
constexpr unsigned kDigitMask = 0x3F;

} // namespace

std::string Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    unsigned pending = 0;
    int pendingBits = 0;
    for (const std::uint8_t byte : bytes) {
        pending = (pending << kByteBits) | byte;
        pendingBits += kByteBits;
        while (pendingBits >= kDigitBits) {
            pendingBits -= kDigitBits;
            text += kAlphabet[(pending >> pendingBits) & kDigitMask];
        }
    }
    if (pendingBits > 0) {
        text += kAlphabet[(pending << (kDigitBits - pendingBits)) & kDigitMask];
    }
    while (text.size() % kGroupLength != 0) {
        text += kPadding;
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> Decode(std::string_view text) {
    if (text.size() % kGroupLength != 0) {
        return std::nullopt;
    }
    for (int i = 0; i < 2 && text.ends_with(kPadding); ++i) {
        text.remove_suffix(1);
    }

    std::vector<std::uint8_t> bytes;
    unsigned pending = 0;
    int pendingBits = 0;
    for (const char letter : text) {
        const std::size_t digit = kAlphabet.find(letter);
        if (digit == std::string_view::npos) {
            return std::nullopt;
        }
        pending = (pending << kDigitBits) | static_cast<unsigned>(digit);
        pendingBits += kDigitBits;
        if (pendingBits >= kByteBits) {
            pendingBits -= kByteBits;
            bytes.push_back(static_cast<std::uint8_t>(pending >> pendingBits));
        }
    }
    return bytes;
}

} // namespace gloomers::Base64
