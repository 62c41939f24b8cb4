#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace gloomers {

/// Processor time of the whole process, over all its threads (the rasteriser's too), in seconds. Unlike the time on
/// the wall, it hardly moves when other programs share the machine.
double ProcessorSeconds();

/// The most memory that the process has held resident since it started, in MiB.
double PeakResidentMib();
/// What the heap has handed out and not had back, in MiB.
double LiveHeapMib();

/// Plays a three-minute match on `scene` at a quality level with a renderer attached, past the consent form and with
/// scripted input, and prints its figures as "name value" lines on the standard output. Runs in a process of its own,
/// so that the peak belongs to this match alone.
int PlayMatchAndReport(const std::string& scene, int level);

/// Runs PlayMatchAndReport in a fresh copy of this program, and reports its figures as counters.
void MeasurePlayedMatch(benchmark::State& state, const std::string& scene, int level);

/// The arguments that make this program play one match and report.
inline constexpr const char* PlayedMatchOption = "--played-match";

} // namespace gloomers
