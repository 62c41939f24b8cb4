#include "engine/platform/Process.h"

#include "engine/storage/Storage.h"

#include <malloc.h>

#include <cstdlib>

namespace gloomers {

void KeepHeapWarm() {
    constexpr int megabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 64 * megabyte);
    mallopt(M_TOP_PAD, 16 * megabyte);
}

std::filesystem::path DefaultDataFolder() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && dataHome[0] == '/')
        return std::filesystem::path(dataHome) / Storage::PackageIdentifier;
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0')
        return std::filesystem::path(home) / ".local/share" / Storage::PackageIdentifier;
    return {};
}

} // namespace gloomers
