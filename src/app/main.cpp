#include "app/CommandLine.h"
#include "content/Content.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/platform/Process.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/storage/Assets.h"

#include <fmt/format.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <array>

namespace gloomers {
namespace {

namespace fs = std::filesystem;

constexpr int Failure = 1;
constexpr int BadUsage = 2;

/// The terminal gets warnings and errors only, unless it is to be `verbose`; the debug console has the whole log.
Log::Listener LogToTerminal(bool verbose) {
    const auto terminal = spdlog::stderr_color_mt("terminal");
    terminal->set_pattern("%^%l%$: %v");
    return Log::Listener([terminal, verbose](const Log::Line& line) {
        static constexpr std::array Levels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
        if (verbose || line.level != Log::Level::Info)
            terminal->log(Levels.at(static_cast<std::size_t>(line.level)), line.text);
    });
}

void PrepareDataFolder(const fs::path& folder) {
    if (folder.empty())
        throw std::runtime_error("there is no folder for the saves; name one with --data-dir");
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error && ::access(folder.c_str(), R_OK | W_OK | X_OK) != 0)
        error.assign(errno, std::generic_category());
    if (error)
        throw std::runtime_error(fmt::format("cannot use the data folder {}: {}", folder.string(), error.message()));
}

void RequireKnownScene(const std::string& name) {
    const Scenes& scenes = Scenes::Current();
    if (!name.empty() && scenes.IndexOf(name) < 0)
        throw std::invalid_argument(
            fmt::format("there is no scene \"{}\"; the scenes are {}", name, fmt::join(scenes.Names(), ", ")));
}

void Play(const Options& options) {
    PrepareDataFolder(options.dataFolder);
    // A file that was edited into nonsense is reported now, and not when some screen first needs it.
    for (const std::string& file : Assets::List("", ".json"))
        Assets::LoadJson(file);

    std::optional<Window> window; // Outlives the World, but opens only once the options have proved sound.
    World world({.dataFolder = fs::absolute(options.dataFolder), .seed = options.seed});
    RegisterContent();
    RequireKnownScene(options.scene);

    window.emplace("Gloomers", options.width, options.height).Connect(world);
    AudioSystem::Get().OpenDevice();
    StartGame(options.scene);
    window->Run(world);
}

} // namespace
} // namespace gloomers

int main(int argc, char** argv) {
    using namespace gloomers;
    try {
        KeepHeapWarm();
        if (const auto options = ParseCommandLine(argc, argv)) {
            const Log::Listener terminal = LogToTerminal(options->verbose);
            Play(*options);
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "gloomers: %s\n", error.what());
        return dynamic_cast<const std::invalid_argument*>(&error) ? BadUsage : Failure;
    }
}
