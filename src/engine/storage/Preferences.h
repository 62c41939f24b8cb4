#pragma once

#include <string>
#include <string_view>

/// The current World's key-value store, "prefs.json" in the data folder. Every change is written through.
///
/// A key holds an integer or a string; reading it as the other gives the fallback.
namespace gloomers::Preferences {

inline constexpr std::string_view FileName = "prefs.json";

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

} // namespace gloomers::Preferences
