#pragma once

#include <string_view>

namespace gloomers::KEVO::CONSTANT {

/// Opens the library's log lines.
inline constexpr std::string_view Prefix = "[Tarlo3rdLib]";
/// The name under which the module of a format ({0}) and a network ({1}) is looked up.
inline constexpr std::string_view AdUnitClassName = "KEVO.AdUnitModule{0}_{1}";
inline constexpr const char* Check_rev = "CHECK_REV";
/// The preference that caches the last activated remote values.
inline constexpr const char* REMOTE_DEFAULT = "REMOTE_DEFAULT";

} // namespace gloomers::KEVO::CONSTANT
