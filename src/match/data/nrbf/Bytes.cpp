/*
 * Reads and writes the bytes, little-endian integers and length-prefixed texts of the stream.
 * Every read goes through `Take`, which checks the size and moves the reader on, so no other
 * method needs a bounds check of its own.
 */
#include "match/data/nrbf/Bytes.h"

#include "match/data/nrbf/Format.h"

namespace gloomers::nrbf {
namespace {

// A text's length is written seven bits to a byte, lowest first; the top bit says that more follow.
constexpr int LengthBits = 7;
constexpr int MaxLengthBytes = 5;
constexpr std::uint8_t MoreFollows = 0x80;
constexpr std::uint8_t LengthMask = 0x7F;
constexpr int ByteBits = 8;

} // namespace

// Gives a view into the caller's buffer, not a copy. A count that is too large throws before
// `rest` changes.
std::span<const std::uint8_t> ByteReader::Take(std::size_t count) {
    if (count > rest.size())
        throw FormatError("the stream ends inside a record");
    const auto taken = rest.first(count);
    rest = rest.subspan(count);
    return taken;
}

std::uint8_t ByteReader::Byte() {
    return Take(1).front();
}

std::int32_t ByteReader::Int32() {
    std::uint32_t value = 0;
    int shift = 0;
    // The bytes are widened to unsigned 32 bits so that the last one can be shifted by 24. The
    // bytes 2C 01 00 00 give 44 + 256 = 300.
    for (const std::uint32_t byte : Take(sizeof(value))) {
        value |= byte << shift;
        shift += ByteBits;
    }
    return static_cast<std::int32_t>(value);
}

std::size_t ByteReader::Count() {
    const std::int32_t count = Int32();
    if (count < 0)
        throw FormatError("a count is negative");
    return static_cast<std::size_t>(count);
}

std::string ByteReader::Text() {
    // Five groups of seven bits make 35 bits, more than 32 can hold, hence the 64-bit length.
    std::uint64_t length = 0;
    for (int i = 0; i < MaxLengthBytes; ++i) {
        const std::uint8_t byte = Byte();
        length |= static_cast<std::uint64_t>(byte & LengthMask) << (i * LengthBits);
        if ((byte & MoreFollows) == 0) {
            // `Take` compares the length with what is left before any string is built, so a huge
            // declared length costs no memory.
            const auto letters = Take(length);
            return {letters.begin(), letters.end()};
        }
    }
    throw FormatError("a text's length is too long");
}

void ByteWriter::Int32(std::int32_t value) {
    auto bits = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < sizeof(bits); ++i, bits >>= ByteBits)
        Byte(static_cast<std::uint8_t>(bits));
}

void ByteWriter::Text(std::string_view text) {
    std::size_t length = text.size();
    // A length of 300 is written as AC 02: the low seven bits, 44, with the top bit set, then 300
    // >> 7 = 2. Lengths up to 127 take one byte, and an empty text is a single 0.
    for (; length > LengthMask; length >>= LengthBits)
        Byte(static_cast<std::uint8_t>(length | MoreFollows));
    Byte(static_cast<std::uint8_t>(length));
    bytes.insert(bytes.end(), text.begin(), text.end());
}

} // namespace gloomers::nrbf
