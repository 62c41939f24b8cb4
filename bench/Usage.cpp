/*
 * Reads the process's processor time and memory, and measures a whole played match in a child
 * process. MeasurePlayedMatch spawns this same binary with PlayedMatchOption, upon which main
 * calls PlayMatchAndReport there; the child prints its figures, and the parent reads them from a
 * pipe and makes them counters. The printed names are the only link between the two halves, and
 * the parent needs `cpu_ms` among them for the time it reports.
 */
#include "Usage.h"

#include "BenchGame.h"
#include "engine/render/Quality.h"
#include "support/Pictures.h"

#include <fmt/core.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace gloomers {
namespace {

constexpr double MatchSeconds = 180;
/// A played match is drawn at this rate: what is loaded and kept does not depend on it, and half the frames take
/// half the time to measure.
constexpr double MatchFrameTime = 1.0 / 30;
constexpr double Mebibyte = 1 << 20;

double InSeconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

} // namespace

double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return InSeconds(usage.ru_utime) + InSeconds(usage.ru_stime);
}

// The kernel gives this figure in KiB, so a line with 204800 kB returns 200. Where the line is
// absent, ru_maxrss, also in KiB on Linux, takes its place.
double PeakResidentMib() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(6)) / 1024;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

double LiveHeapMib() {
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks that malloc maps directly are counted apart from those in its arenas, so both
    // are added.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / Mebibyte;
}

int PlayMatchAndReport(const std::string& scene, int level) {
    BenchGame game;
    game.frameTime = MatchFrameTime;
    Renderer& renderer = Pictures::AttachRenderer();
    Quality::Get().SetLevel(level);
    const auto draw = [&] {
        renderer.DrawFrame(1280, 720);
        renderer.Finish();
    };
    // The home screen is loaded and drawn first, as on a player's way to a map, so the peak
    // includes whatever it leaves in memory.
    game.Load("Home");
    draw();
    game.Load(scene);
    draw();

    double livePeak = LiveHeapMib();
    double overAt = 0;
    const auto frames = static_cast<int>(MatchSeconds / MatchFrameTime);
    // Read after both loads, so `cpu_ms` covers the played frames alone.
    const double startedAt = ProcessorSeconds();
    for (int frame = 0; frame < frames; ++frame) {
        game.PlayFrame();
        draw();
        // Zero stands for "not over yet". An end first seen at frame 2700 is noted as 90 seconds;
        // the loop still plays all 5400 frames, so the figures of different matches span the same
        // length.
        if (overAt == 0 && BenchGame::IsMatchOver())
            overAt = frame * MatchFrameTime;
        // Looks at the heap once per second of game time; a shorter peak in between goes
        // unnoticed.
        if (frame % 30 == 0)
            livePeak = std::max(livePeak, LiveHeapMib());
    }
    fmt::print("peak_mib {:.1f}\n", PeakResidentMib());
    fmt::print("live_heap_peak_mib {:.1f}\n", livePeak);
    fmt::print("cpu_ms {:.2f}\n", (ProcessorSeconds() - startedAt) * 1000 / frames);
    fmt::print("over_at_s {:.0f}\n", overAt == 0 ? MatchSeconds : overAt);
    std::fflush(stdout);
    return 0;
}

void MeasurePlayedMatch(benchmark::State& state, const std::string& scene, int level) {
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0)
        throw std::runtime_error("No pipe for the played match");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    std::string self = "/proc/self/exe";
    std::string levelText = std::to_string(level);
    std::string option = PlayedMatchOption;
    // With the program's name this makes four arguments, the count that main checks for before it
    // plays a match.
    std::vector<char*> arguments{self.data(), option.data(), const_cast<char*>(scene.c_str()), levelText.data(),
                                 nullptr};
    pid_t child = 0;
    const int failure = posix_spawn(&child, self.c_str(), &actions, nullptr, arguments.data(), environ);
    // The parent must give up its write end, or the read loop below would never see the end of the
    // output.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    // posix_spawn returns the error number itself, so anything but zero is a failure.
    if (failure != 0) {
        ::close(pipe[0]);
        state.SkipWithError("the match could not be started");
        return;
    }

    std::string output;
    std::array<char, 512> chunk{};
    // Reads to the end before waiting for the child, which could otherwise block on a full pipe
    // and never exit.
    for (ssize_t got = 0; (got = ::read(pipe[0], chunk.data(), chunk.size())) > 0;)
        output.append(chunk.data(), static_cast<std::size_t>(got));
    ::close(pipe[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal counts as failed too, so partial figures are not reported.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        state.SkipWithError("the played match failed");
        return;
    }

    std::istringstream lines(output);
    std::string name;
    double value = 0;
    // Takes pairs such as "peak_mib 512.3" and stops at the first text that does not fit, so other
    // output ahead of the figures would hide them.
    while (lines >> name >> value)
        state.counters[name] = value;
    // The case's time is processor time per frame, not wall time: a `cpu_ms` of 8.50 is reported
    // as 0.0085 seconds.
    state.SetIterationTime(state.counters["cpu_ms"] / 1000);
}

} // namespace gloomers
