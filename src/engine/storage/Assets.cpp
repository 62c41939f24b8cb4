/*
 * Every lookup here goes through one root folder, worked out once from the running program's own
 * location. Reading builds on the path lookup, and JSON loading on reading.
 */
#include "engine/storage/Assets.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace gloomers::Assets {
namespace {

namespace fs = std::filesystem;

const fs::path& Root() {
    // Follows the link to the running program, so the working directory does not matter.
    static const fs::path root = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
    return root;
}

} // namespace

fs::path Path(std::string_view path) {
    return Root() / path;
}

bool Exists(std::string_view path) {
    std::error_code ignored;
    return fs::is_regular_file(Path(path), ignored);
}

std::string Read(std::string_view path) {
    std::ifstream file(Path(path), std::ios::binary);
    // Linux lets a stream open a folder, so the stream's state alone would not refuse one.
    if (!file || !Exists(path))
        throw AssetError(fmt::format("{}: the file cannot be read", path));
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

JsonNode LoadJson(std::string_view path) {
    return JsonNode::Parse(Read(path), std::string(path));
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> paths;
    // With an error code, a missing folder gives an empty list instead of a throw.
    std::error_code missingFolder;
    for (const auto& entry : fs::recursive_directory_iterator(Path(folder), missingFolder))
        if (entry.is_regular_file() && entry.path().extension() == extension)
            paths.push_back(entry.path().lexically_relative(Root()).generic_string());
    // Directory iteration has no specified order.
    std::ranges::sort(paths);
    return paths;
}

} // namespace gloomers::Assets
