#pragma once

#include <filesystem>

namespace gloomers {

/// Stops the C library from handing freed memory back to the system as soon as it is freed. A software rasteriser
/// allocates and frees megabytes in each frame, and runs at half its speed without this. Call it first thing.
void KeepHeapWarm();

/// Hands the heap's free pages back to the system, which the warm heap never does by itself: about a millisecond. The
/// pages that later frames need come back as they are touched.
void GiveBackFreeHeap();

/// From here on SIGINT and SIGTERM only note that the game is to end, which the loop and long work look at between
/// their steps: the game then ends as it does when its window is closed. A signal that was ignored when the program
/// started stays ignored, as a shell's background job wants. Call it first thing.
void CatchQuitSignals();
/// Whether SIGINT or SIGTERM has arrived since CatchQuitSignals.
bool QuitSignalArrived();

/// Where this user's saves belong: below $XDG_DATA_HOME, or else ~/.local/share. Empty when neither is known.
std::filesystem::path DefaultDataFolder();

} // namespace gloomers
