#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace gloomers {

/// A set of layers: bit n stands for layer n.
using LayerMask = std::uint32_t;

/// The names of the current World's 32 layers. The engine names three; the game names the rest at start-up.
namespace Layers {

inline constexpr int Count = 32;
inline constexpr int Default = 0;
inline constexpr int IgnoreRaycast = 2;
inline constexpr int UI = 5;
inline constexpr LayerMask All = ~LayerMask{0};

constexpr LayerMask Bit(int layer) {
    return layer >= 0 && layer < Count ? LayerMask{1} << layer : 0;
}
constexpr bool Contains(LayerMask mask, int layer) {
    return (mask & Bit(layer)) != 0;
}

void Define(int layer, std::string_view name);
/// -1 for an unknown name.
int FromName(std::string_view name);
std::string_view Name(int layer);
/// Unknown names add nothing.
LayerMask Mask(std::initializer_list<std::string_view> names);

} // namespace Layers
} // namespace gloomers
