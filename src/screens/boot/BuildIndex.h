#pragma once

/// The scenes that the boot sequence loads by number.
namespace gloomers::BuildIndex {

inline constexpr int Boot = 0;
inline constexpr int Loading = 1;
inline constexpr int Home = 2;

} // namespace gloomers::BuildIndex
