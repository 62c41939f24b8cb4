/*
 * Spawns the program as a child process with its standard error on a pipe, and takes the time
 * until the line that announces the scene's first frame comes through. MeasureLaunch makes a
 * temporary data folder, calls LaunchOnce once to fill it and then again for the samples, and
 * removes the folder at the end. The child's text gathers in one string, which LaunchOnce clears
 * at each start, so that a failure can be reported with what the child said.
 */
#include "Launch.h"

#include "BenchGame.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace gloomers {
namespace {

namespace fs = std::filesystem;
using SteadyClock = std::chrono::steady_clock;

constexpr int LaunchSamples = 7;
// Applies twice to a launch: once from the spawn to the first frame, and afresh for the time the
// child takes to quit.
constexpr int PatienceMs = 60'000;

fs::path TheProgram() {
    // The link leads to the running benchmark's own file, so the game is found beside it whatever
    // the working directory is.
    return fs::read_symlink("/proc/self/exe").parent_path() / "gloomers";
}

/// The environment with the offscreen video driver.
std::vector<std::string> Environment() {
    // The inherited value is filtered out below, so the child sees this variable exactly once.
    std::vector<std::string> variables{"SDL_VIDEODRIVER=offscreen"};
    for (char** variable = environ; *variable; ++variable)
        if (!std::string_view(*variable).starts_with("SDL_VIDEODRIVER="))
            variables.emplace_back(*variable);
    return variables;
}

// The pointers borrow the strings' own buffers, so `texts` must outlive the result and stay
// unchanged until the spawn. The null at the end is how the spawn finds the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

/// Reads the child's terminal until `line` shows, it ends, or patience runs out. Appends what it read to `said`.
bool WaitForLine(int output, const std::string& line, std::string& said, SteadyClock::time_point deadline) {
    char buffer[4096];
    // Searches all the text so far, not just the last chunk, so a line split between two reads is
    // still found.
    while (said.find(line) == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
        pollfd ready{output, POLLIN, 0};
        if (left <= 0 || ::poll(&ready, 1, static_cast<int>(left)) <= 0)
            return false;
        const ssize_t count = ::read(output, buffer, sizeof buffer);
        // Zero means that no process holds the write end any more, which is how the end of the
        // child shows.
        if (count <= 0)
            return false;
        said.append(buffer, static_cast<std::size_t>(count));
    }
    return true;
}

/// Seconds from the spawn to the first frame of the scene, or nothing when it never came; `said` gets its terminal.
std::optional<double> LaunchOnce(const fs::path& folder, const std::string& scene, std::string& said) {
    said.clear();
    int ends[2];
    // Close-on-exec keeps both ends out of the child. The duplicate made for its standard error
    // lacks that flag and survives, so the pipe ends when the child does.
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

    const std::string program = TheProgram().string();
    std::vector<std::string> arguments{program,         "--scene", scene, "--data-dir",
                                       folder.string(), "--seed",  "1",   "--verbose"};
    std::vector<std::string> variables = Environment();
    const std::vector<char*> argv = Pointers(arguments);
    const std::vector<char*> envp = Pointers(variables);

    // Taken before the spawn, so that loading the executable counts as part of the launch.
    const auto start = SteadyClock::now();
    pid_t child = 0;
    const bool spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0;
    // The write end is closed here in the parent as well; while it stayed open, reading would
    // never reach the end of the pipe.
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    std::optional<double> seconds;
    if (spawned) {
        if (WaitForLine(ends[0], "Drew the first frame of " + scene, said,
                        start + std::chrono::milliseconds(PatienceMs)))
            seconds = std::chrono::duration<double>(SteadyClock::now() - start).count();
        ::kill(child, SIGTERM);
        // Read to the end, so that the program never waits on a full pipe while it quits.
        WaitForLine(ends[0], "\n\n\n", said, SteadyClock::now() + std::chrono::milliseconds(PatienceMs));
        // Collects the ended child, so that repeated launches leave no zombies behind.
        int status = 0;
        ::waitpid(child, &status, 0);
    }
    ::close(ends[0]);
    return seconds;
}

} // namespace

void MeasureLaunch(benchmark::State& state, const std::string& scene) {
    std::string pattern = (fs::temp_directory_path() / "gloomers-launch-XXXXXX").string();
    // Replaces the X's in `pattern` itself, so the folder's path can be taken from it only
    // afterwards.
    if (!::mkdtemp(pattern.data())) {
        state.SkipWithError("cannot make a data folder");
        return;
    }
    const fs::path folder = pattern;
    Samples samples;
    std::string said;
    const std::optional<double> first = LaunchOnce(folder, scene, said);
    // When the first launch failed, no sample is tried, and `said` still holds that launch's text
    // for the message below.
    for (int i = 0; first && i < LaunchSamples; ++i) {
        const std::optional<double> seconds = LaunchOnce(folder, scene, said);
        if (!seconds) {
            state.SkipWithError(("the program never drew the scene: " + said).c_str());
            break;
        }
        samples.Record(*seconds);
    }
    std::error_code ignored;
    // With an error code given, a folder that cannot be removed does not throw and spoil the
    // measurement.
    fs::remove_all(folder, ignored);
    if (!first) {
        state.SkipWithError(("the program never drew the scene: " + said).c_str());
        return;
    }
    samples.Report(state);
    state.counters["first_ms"] = *first * 1000;
}

} // namespace gloomers
