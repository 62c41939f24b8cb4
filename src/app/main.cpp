#include "app/CommandLine.h"
#include "content/Content.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Quitting.h"
#include "engine/platform/ErrorBox.h"
#include "engine/platform/Process.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/storage/Assets.h"
#include "engine/storage/Disk.h"
#include "engine/storage/Storage.h"

#include <fmt/format.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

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

/// Opens the data folder for the run, making it where it is missing. Every file operation of the game goes through
/// the disk that holds it open. A folder that takes no writes is played on what it holds: the player is told at the
/// first save.
std::shared_ptr<Disk> PrepareDataFolder(const fs::path& folder) {
    if (folder.empty())
        throw std::runtime_error("there is no folder for the saves; name one with --data-dir");
    auto disk = std::make_shared<Disk>();
    try {
        disk->Open(folder);
    } catch (const std::system_error& error) {
        throw std::runtime_error(fmt::format("cannot use the data folder {}: {}", folder.string(), error.what()));
    }
    return disk;
}

/// One game at a time: a second one on the same folder would undo the first one's saves.
void OwnDataFolder(const fs::path& folder) {
    switch (Storage::Own()) {
    case Storage::Ownership::Owned:
        return;
    case Storage::Ownership::ReadOnly:
        Log::Warning("The data folder {} takes no writes: the game plays on what it holds, and saves nothing",
                     folder.string());
        return;
    case Storage::Ownership::Unlocked: // Logged with its cause: the player is told at the first save.
        return;
    case Storage::Ownership::Taken:
        throw std::runtime_error(fmt::format("another Gloomers is already using the data folder {}", folder.string()));
    }
}

void RequireKnownScene(const std::string& name) {
    const Scenes& scenes = Scenes::Current();
    if (!name.empty() && scenes.IndexOf(name) < 0)
        throw std::invalid_argument(
            fmt::format("there is no scene \"{}\"; the scenes are {}", name, fmt::join(scenes.Names(), ", ")));
}

/// A file that was edited into nonsense is reported now, and not when some screen first needs it. The files are read
/// on a few threads; what is reported is the first bad one by name, as if they had been read in turn.
void CheckJsonFiles() {
    constexpr unsigned MostThreads = 4;
    const std::vector<std::string> files = Assets::List("", ".json");
    std::vector<std::exception_ptr> failures(files.size());
    std::atomic<std::size_t> next = 0;
    const auto check = [&] {
        for (std::size_t i = next++; i < files.size(); i = next++) {
            try {
                Assets::LoadJson(files[i]);
            } catch (...) {
                failures[i] = std::current_exception();
            }
        }
    };
    {
        std::vector<std::jthread> helpers;
        for (unsigned i = 1; i < std::clamp(std::thread::hardware_concurrency(), 1u, MostThreads); ++i)
            helpers.emplace_back(check);
        check();
    }
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

/// Between the steps of a launch, before the window's frames look for a quit themselves.
void StopIfQuitSignalled() {
    if (QuitSignalArrived())
        throw Quitting{};
}

void Play(const Options& options) {
    std::shared_ptr<Disk> disk = PrepareDataFolder(options.dataFolder);
    CheckJsonFiles();
    StopIfQuitSignalled();

    std::optional<Window> window; // Outlives the World, but opens only once the options have proved sound.
    World world({.dataFolder = fs::absolute(options.dataFolder), .seed = options.seed});
    world.Provide<Disk>(std::move(disk));
    OwnDataFolder(options.dataFolder);
    RegisterContent();
    RequireKnownScene(options.scene);
    StopIfQuitSignalled();

    window.emplace("Gloomers", options.width, options.height).Connect(world);
    AudioSystem::Get().OpenDevice();
    StopIfQuitSignalled();
    StartGame(options.scene);
    window->Run(world);
}

} // namespace
} // namespace gloomers

int main(int argc, char** argv) {
    using namespace gloomers;
    CatchQuitSignals();
    try {
        KeepHeapWarm();
        if (const auto options = ParseCommandLine(argc, argv)) {
            const Log::Listener terminal = LogToTerminal(options->verbose);
            Play(*options);
        }
        return 0;
    } catch (const Quitting&) {
        return 0; // A quit that cut long work short: the World has ended on the way here.
    } catch (const std::exception& error) {
        std::fprintf(stderr, "gloomers: %s\n", error.what());
        if (dynamic_cast<const std::invalid_argument*>(&error))
            return BadUsage; // Said to whoever typed the command line.
        // Whoever started the game from the desktop sees no terminal. The window, if there was one, is gone by now.
        ShowErrorBox(error.what());
        return Failure;
    }
}
