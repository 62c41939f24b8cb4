#pragma once

#include "engine/core/JsonNode.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// The read-only files in the "assets" folder beside the program. Paths are relative to it and keep their extension;
/// the build turns each SVG into a PNG. What cannot be read throws an AssetError that names the file.
namespace gloomers::Assets {

std::filesystem::path Path(std::string_view path);
bool Exists(std::string_view path);
/// The file's bytes.
std::string Read(std::string_view path);
JsonNode LoadJson(std::string_view path);
/// The paths of the files below `folder` that end in `extension` (".json"), sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

} // namespace gloomers::Assets
