#include "engine/platform/Process.h"

#include "engine/storage/Storage.h"

#include <malloc.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>

namespace gloomers {
namespace {

std::atomic<bool> quitSignalled = false;
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler may only touch a lock-free atomic");

extern "C" void NoteQuitSignal(int /*signal*/) {
    quitSignalled.store(true, std::memory_order_relaxed);
}

} // namespace

void KeepHeapWarm() {
    constexpr int megabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 64 * megabyte);
    // Pictures and framebuffers come from the heap too, so that what one scene frees serves the next.
    mallopt(M_MMAP_THRESHOLD, 32 * megabyte);
    mallopt(M_ARENA_MAX, 2);

    // Touching fresh memory is half the cost of a scene's first frame, and far cheaper in huge pages. The heap is
    // grown once by all that a match needs, which takes no memory until it is used.
    mallopt(M_TOP_PAD, 192 * megabyte);
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(sbrk(0)) / page * page;
    void* volatile growth = std::malloc(std::size_t{4} * megabyte);
    madvise(reinterpret_cast<void*>(start), reinterpret_cast<std::uintptr_t>(sbrk(0)) - start, MADV_HUGEPAGE);
    std::free(growth);
}

void GiveBackFreeHeap() {
    malloc_trim(0);
}

void CatchQuitSignals() {
    for (const int signal : {SIGINT, SIGTERM}) {
        struct sigaction action {};
        if (sigaction(signal, nullptr, &action) != 0 || action.sa_handler == SIG_IGN)
            continue;
        action = {};
        action.sa_handler = NoteQuitSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(signal, &action, nullptr);
    }
}

bool QuitSignalArrived() {
    return quitSignalled.load(std::memory_order_relaxed);
}

std::filesystem::path DefaultDataFolder() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && dataHome[0] == '/')
        return std::filesystem::path(dataHome) / Storage::PackageIdentifier;
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0')
        return std::filesystem::path(home) / ".local/share" / Storage::PackageIdentifier;
    return {};
}

} // namespace gloomers
