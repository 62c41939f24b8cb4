#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace gloomers {

/// The one 64-bit hash of the engine's storage: the key of a cached result, the check of a cache file's contents and
/// of a journal's staged files. A fast test for a torn or changed file, not a proof that a file can be trusted.
std::uint64_t Hash(std::string_view bytes);

/// Hash() of bytes that come in pieces, whose whole size is known at the start.
class Hasher {
public:
    explicit Hasher(std::uint64_t size);
    void Add(std::string_view bytes);
    std::uint64_t Finish() const;

private:
    std::uint64_t hash;
    std::uint64_t carry = 0;
    std::size_t carried = 0;
};

} // namespace gloomers
