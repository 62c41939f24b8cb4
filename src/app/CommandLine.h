#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace gloomers {

struct Options {
    std::filesystem::path dataFolder;
    int width = 1280;
    int height = 720;
    std::uint64_t seed = 0;
    std::string scene;    ///< Empty for the game's own start.
    bool verbose = false; ///< The terminal gets the whole log, not only warnings and errors.
};

/// Nothing after --help and --version, which it answers itself. A bad option throws std::invalid_argument.
std::optional<Options> ParseCommandLine(int argc, const char* const* argv);

} // namespace gloomers
