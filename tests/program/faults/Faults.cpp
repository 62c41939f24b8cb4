// Loaded into the real game with LD_PRELOAD, this makes chosen system calls fail as a failing disk would.
//
// GLOOMERS_FAULTS holds faults separated by ";", each "CALL NAME ERROR TIMES": the next TIMES calls of CALL on a file
// or folder whose last step is NAME fail with ERROR (a name such as EIO, or a number). CALL is one of fstatat (also
// stat, lstat and statx, the other ways to a file's status), openat, readdir, renameat (the name is the source's),
// unlinkat, fsync and flock. A readdir fault comes where the listing reaches its end, as a second read of a folder's
// entries does. Each fault that fires is told on standard error as "injected CALL NAME: ERROR", so that a test can tell
// that its fault was met.

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

namespace {

struct Fault {
    std::array<char, 32> call{};
    std::array<char, 256> name{};
    int error = 0;
    std::atomic<int> left{0};
};

std::array<Fault, 8> faults;
std::size_t faultCount = 0;

int ErrorNamed(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, int>, 10> known{{{"EIO", EIO},
                                                                             {"ENOSPC", ENOSPC},
                                                                             {"EACCES", EACCES},
                                                                             {"EPERM", EPERM},
                                                                             {"ENOLCK", ENOLCK},
                                                                             {"ENOMEM", ENOMEM},
                                                                             {"EROFS", EROFS},
                                                                             {"EDQUOT", EDQUOT},
                                                                             {"EBUSY", EBUSY},
                                                                             {"ENOENT", ENOENT}}};
    for (const auto& [known_name, value] : known)
        if (known_name == name)
            return value;
    return std::atoi(std::string(name).c_str());
}

// Read once, before the game's own code runs.
__attribute__((constructor)) void ReadFaults() {
    const char* text = std::getenv("GLOOMERS_FAULTS");
    if (!text)
        return;
    std::string_view rest = text;
    while (!rest.empty() && faultCount < faults.size()) {
        const std::size_t end = rest.find(';');
        const std::string_view one = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        std::array<char, 32> call{};
        std::array<char, 256> name{};
        std::array<char, 32> error{};
        int times = 0;
        const std::string copy(one);
        if (std::sscanf(copy.c_str(), "%31s %255s %31s %d", call.data(), name.data(), error.data(), &times) != 4) {
            std::fprintf(stderr, "GLOOMERS_FAULTS: cannot read \"%s\"\n", copy.c_str());
            std::abort();
        }
        Fault& fault = faults[faultCount++];
        fault.call = call;
        fault.name = name;
        fault.error = ErrorNamed(error.data());
        fault.left = times;
    }
}

std::string_view LastStep(std::string_view path) {
    while (path.size() > 1 && path.back() == '/')
        path.remove_suffix(1);
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

/// The last step of what an open descriptor names.
std::string_view StepOfDescriptor(int descriptor, std::array<char, 4096>& buffer) {
    std::array<char, 64> link{};
    std::snprintf(link.data(), link.size(), "/proc/self/fd/%d", descriptor);
    const ssize_t size = ::readlink(link.data(), buffer.data(), buffer.size());
    if (size <= 0)
        return {};
    return LastStep(std::string_view(buffer.data(), static_cast<std::size_t>(size)));
}

/// Whether this call fails, with errno set where it does.
bool Fails(std::string_view call, std::string_view name) {
    for (std::size_t i = 0; i < faultCount; ++i) {
        Fault& fault = faults[i];
        if (call != fault.call.data() || name != fault.name.data())
            continue;
        int left = fault.left.load();
        while (left > 0 && !fault.left.compare_exchange_weak(left, left - 1)) {
        }
        if (left <= 0)
            continue;
        std::fprintf(stderr, "injected %s %s: %s\n", fault.call.data(), fault.name.data(), std::strerror(fault.error));
        errno = fault.error;
        return true;
    }
    return false;
}

bool PathFails(std::string_view call, const char* path) {
    return faultCount > 0 && path && Fails(call, LastStep(path));
}

bool DescriptorFails(std::string_view call, int descriptor) {
    if (faultCount == 0)
        return false;
    std::array<char, 4096> buffer{};
    return Fails(call, StepOfDescriptor(descriptor, buffer));
}

template <class Function>
Function* Next(const char* name) {
    static_assert(sizeof(Function*) == sizeof(void*));
    void* found = ::dlsym(RTLD_NEXT, name);
    Function* function = nullptr;
    std::memcpy(&function, &found, sizeof found);
    return function;
}

} // namespace

extern "C" {

int fstatat(int folder, const char* path, struct stat* status, int flags) {
    if (PathFails("fstatat", path))
        return -1;
    static auto* const next = Next<int(int, const char*, struct stat*, int)>("fstatat");
    return next(folder, path, status, flags);
}

int stat(const char* path, struct stat* status) {
    if (PathFails("fstatat", path))
        return -1;
    static auto* const next = Next<int(const char*, struct stat*)>("stat");
    return next(path, status);
}

int lstat(const char* path, struct stat* status) {
    if (PathFails("fstatat", path))
        return -1;
    static auto* const next = Next<int(const char*, struct stat*)>("lstat");
    return next(path, status);
}

int statx(int folder, const char* path, int flags, unsigned int mask, struct statx* status) {
    if (PathFails("fstatat", path))
        return -1;
    static auto* const next = Next<int(int, const char*, int, unsigned int, struct statx*)>("statx");
    return next(folder, path, flags, mask, status);
}

int openat(int folder, const char* path, int flags, ...) {
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        mode = static_cast<mode_t>(va_arg(arguments, unsigned int));
        va_end(arguments);
    }
    if (PathFails("openat", path))
        return -1;
    static auto* const next = Next<int(int, const char*, int, mode_t)>("openat");
    return next(folder, path, flags, mode);
}

dirent* readdir(DIR* listing) {
    const int error = errno;
    static auto* const next = Next<dirent*(DIR*)>("readdir");
    dirent* entry = next(listing);
    if (!entry && errno == error && DescriptorFails("readdir", ::dirfd(listing)))
        return nullptr;
    return entry;
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    if (PathFails("renameat", from))
        return -1;
    static auto* const next = Next<int(int, const char*, int, const char*)>("renameat");
    return next(fromFolder, from, toFolder, to);
}

int unlinkat(int folder, const char* path, int flags) {
    if (PathFails("unlinkat", path))
        return -1;
    static auto* const next = Next<int(int, const char*, int)>("unlinkat");
    return next(folder, path, flags);
}

int fsync(int descriptor) {
    if (DescriptorFails("fsync", descriptor))
        return -1;
    static auto* const next = Next<int(int)>("fsync");
    return next(descriptor);
}

int flock(int descriptor, int operation) {
    if (DescriptorFails("flock", descriptor))
        return -1;
    static auto* const next = Next<int(int, int)>("flock");
    return next(descriptor, operation);
}

} // extern "C"
