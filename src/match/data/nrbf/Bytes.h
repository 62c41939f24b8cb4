#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gloomers::nrbf {

/// Reads the format's basic values. Throws `FormatError` rather than read past the end.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : rest(bytes) {}

    std::uint8_t Byte();
    std::int32_t Int32();
    /// An `Int32` that must not be negative.
    std::size_t Count();
    std::string Text();

    template <class Enum>
    Enum Tag() {
        return static_cast<Enum>(Byte());
    }

    std::size_t Remaining() const { return rest.size(); }

private:
    std::span<const std::uint8_t> Take(std::size_t count);

    std::span<const std::uint8_t> rest;
};

/// Writes the format's basic values.
class ByteWriter {
public:
    void Byte(std::uint8_t value) { bytes.push_back(value); }
    void Int32(std::int32_t value);
    void Text(std::string_view text);

    template <class Enum>
    void Tag(Enum tag) {
        Byte(static_cast<std::uint8_t>(tag));
    }

    std::vector<std::uint8_t> Finish() { return std::move(bytes); }

private:
    std::vector<std::uint8_t> bytes;
};

} // namespace gloomers::nrbf
