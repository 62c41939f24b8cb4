/*
 * Turns argv into Options with CLI11: defaults are filled in first, then the callback of each
 * option given writes over its field while app.parse runs. Sizes and seeds go through ReadSize and
 * ReadSeed, which throw std::invalid_argument themselves; the library's own parse errors are
 * turned into the same type, so a caller has one kind of usage error to handle.
 */
#include "app/CommandLine.h"

#include "engine/platform/Process.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <charconv>
#include <random>

namespace gloomers {
namespace {

constexpr int SmallestSide = 180;
constexpr int LargestSide = 8192;

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be consumed: "12" gives 12, while "12px", an empty text and a number
    // too big for the type give nothing.
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

void ReadSize(std::string_view text, Options& options) {
    const auto cross = text.find('x');
    // A part that cannot be read becomes 0, which the range check below turns down: "1920x1080"
    // gives 1920 and 1080, while "1920" leaves the height at 0 and throws.
    options.width = ParseWhole<int>(text.substr(0, cross)).value_or(0);
    options.height = cross == std::string_view::npos ? 0 : ParseWhole<int>(text.substr(cross + 1)).value_or(0);
    if (std::min(options.width, options.height) < SmallestSide || std::max(options.width, options.height) > LargestSide)
        throw std::invalid_argument(
            fmt::format("--size takes WIDTHxHEIGHT, each from {} to {}, not \"{}\"", SmallestSide, LargestSide, text));
}

void ReadSeed(std::string_view text, Options& options) {
    const auto seed = ParseWhole<std::uint64_t>(text);
    if (!seed)
        throw std::invalid_argument(fmt::format("--seed takes a whole number from 0 up, not \"{}\"", text));
    options.seed = *seed;
}

} // namespace

std::optional<Options> ParseCommandLine(int argc, const char* const* argv) {
    Options options{.dataFolder = DefaultDataFolder(), .seed = std::random_device{}()};

    CLI::App app("Gloomers, a first-person shooter with big, flat, grinning monsters.", "gloomers");
    const auto add = [&app](const char* name, const char* form, const char* help, auto read) {
        app.add_option_function<std::string>(name, read, help)->option_text(form);
    };
    app.set_version_flag("--version", "Gloomers " GLOOMERS_VERSION);
    add("--data-dir", "DIR", "Keep saves and settings here instead of in your data folder",
        [&](const std::string& text) { options.dataFolder = text; });
    add("--size", "WxH", "The window's size (1280x720)", [&](const std::string& text) { ReadSize(text, options); });
    add("--seed", "N", "Seed the random numbers", [&](const std::string& text) { ReadSeed(text, options); });
    add("--scene", "NAME", "Start in this scene, such as a map",
        [&](const std::string& text) { options.scene = text; });
    app.add_flag("--verbose", options.verbose,
                 "Write the whole log to the terminal, such as when a frame is first drawn");

    // CLI11 reports --help and --version by throwing Success, which derives from ParseError, so
    // its handler has to come first.
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        app.exit(answered);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw std::invalid_argument(error.what());
    }
    return options;
}

} // namespace gloomers
