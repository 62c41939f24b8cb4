#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whole files in the current World's data folder. Main thread only.
///
/// Names are relative to that folder (a leading slash is allowed) and cannot leave it. Nothing here throws: a failure
/// is logged and reported in the result.
namespace gloomers::Storage {

inline constexpr std::string_view PackageIdentifier = "org.gloomers.game";

const std::filesystem::path& Folder();
bool Exists(std::string_view name);
/// Nothing for a file that is missing, which is no error. A file that is there but cannot be read is moved aside, so
/// that a later write does not replace what nobody has seen.
std::optional<std::string> Read(std::string_view name);
/// Replaces the file in one step: whatever happens, it is afterwards whole, either old or new.
bool Write(std::string_view name, std::string_view bytes);
/// For logs, where a torn last line does no harm.
bool Append(std::string_view name, std::string_view bytes);
/// True if the file is gone afterwards.
bool Delete(std::string_view name);
/// Stores damaged `bytes` under a new name made from `name` ("prefs.json.bad-1"), and returns that name.
std::optional<std::string> KeepAside(std::string_view name, std::string_view bytes);
/// The names of the files directly in the folder, sorted.
std::vector<std::string> List();

} // namespace gloomers::Storage
