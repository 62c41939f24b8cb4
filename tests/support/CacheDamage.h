#pragma once

#include <array>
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

} // namespace gloomers
