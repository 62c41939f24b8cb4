/*
 * Hashes bytes as 8-byte words. The constructor seeds the state with the total size, Add folds in
 * whole words and carries up to 7 left-over bytes into the next call, and Finish mixes those in
 * without changing the Hasher, so the same bytes give the same result however they are split.
 */
#include "engine/storage/Hash.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace gloomers {
namespace {

constexpr std::uint64_t Prime1 = 0x9e3779b185ebca87ull;
constexpr std::uint64_t Prime2 = 0xc2b2ae3d27d4eb4full;
constexpr std::uint64_t Prime3 = 0x165667b19e3779f9ull;

std::uint64_t Mix(std::uint64_t word) {
    word *= Prime2;
    word = std::rotl(word, 31);
    return word * Prime1;
}

} // namespace

std::uint64_t Hash(std::string_view bytes) {
    Hasher hasher(bytes.size());
    hasher.Add(bytes);
    return hasher.Finish();
}

// The size tells "a" from "a" and a NUL, whose zero-padded carries are equal.
Hasher::Hasher(std::uint64_t size) : hash(Prime3 ^ (size * Prime1)) {}

void Hasher::Add(std::string_view bytes) {
    const auto step = [&](std::uint64_t word) { hash = std::rotl(hash ^ Mix(word), 27) * Prime1 + Prime3; };
    std::size_t at = 0;
    if (carried > 0) {
        // With 5 bytes carried and 6 added, 3 complete the word and the other 3 become the new
        // carry.
        const std::size_t taken = std::min(8 - carried, bytes.size());
        std::memcpy(reinterpret_cast<char*>(&carry) + carried, bytes.data(), taken);
        carried += taken;
        at = taken;
        if (carried < 8)
            return;
        step(carry);
        carry = 0;
        carried = 0;
    }
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, 8);
        step(word);
    }
    carried = bytes.size() - at;
    std::memcpy(&carry, bytes.data() + at, carried);
}

std::uint64_t Hasher::Finish() const {
    std::uint64_t result = hash ^ Mix(carry);
    result ^= result >> 33;
    result *= Prime2;
    result ^= result >> 29;
    result *= Prime3;
    return result ^ (result >> 32);
}

} // namespace gloomers
