#pragma once

#include "engine/storage/Hash.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace gloomers {

/// What can become of a cache file behind the program's back.
enum class CacheDamage {
    FlippedByte, ///< One bit of its contents turned, half way through.
    Truncated,   ///< The last byte lost.
    HeaderOnly,  ///< Cut off after its first 32 bytes.
    Empty,
    Stale ///< A sound file that was made from other input, under this one's name.
};

inline constexpr std::array AllCacheDamage{CacheDamage::FlippedByte, CacheDamage::Truncated, CacheDamage::HeaderOnly,
                                           CacheDamage::Empty, CacheDamage::Stale};

inline const char* Describe(CacheDamage damage) {
    constexpr std::array names{"a flipped byte", "truncated", "only a header", "empty", "stale"};
    return names.at(static_cast<std::size_t>(damage));
}

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// `foreign` is the sound file that a stale one is copied from.
inline void Damage(const std::filesystem::path& file, CacheDamage damage, const std::filesystem::path& foreign) {
    std::string bytes = ReadBytes(file);
    switch (damage) {
    case CacheDamage::FlippedByte:
        bytes.at(bytes.size() / 2) ^= 0x10;
        break;
    case CacheDamage::Truncated:
        bytes.pop_back();
        break;
    case CacheDamage::HeaderOnly:
        bytes.resize(32);
        break;
    case CacheDamage::Empty:
        bytes.clear();
        break;
    case CacheDamage::Stale:
        bytes = ReadBytes(foreign);
        break;
    }
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

/// A cache file's header: its mark, key, payload's size and payload's hash, each of 64 bits.
inline constexpr std::size_t CacheHeaderSize = 32;

/// What a cache file holds behind its header.
inline std::string PayloadOf(const std::filesystem::path& file) {
    return ReadBytes(file).substr(CacheHeaderSize);
}

/// Replaces what a cache file holds, with a header made right for it, as anyone who can write the folder can.
inline void Reseal(const std::filesystem::path& file, std::string_view payload) {
    std::string bytes = ReadBytes(file).substr(0, CacheHeaderSize / 2);
    bytes.resize(CacheHeaderSize / 2);
    const std::uint64_t size = payload.size();
    const std::uint64_t check = Hash(payload);
    bytes.append(reinterpret_cast<const char*>(&size), sizeof(size));
    bytes.append(reinterpret_cast<const char*>(&check), sizeof(check));
    bytes.append(payload);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

} // namespace gloomers
