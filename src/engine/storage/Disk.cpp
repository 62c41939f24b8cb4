/*
 * Turns names below one kept folder descriptor into system calls. An operation that takes a name
 * first passes it to Locate, which checks its steps, walks the folders on the way with openat and
 * hands back the last folder with the last step. The operation then works on that pair, so the
 * path is not resolved again from the top. Open has to come first, since Locate throws without a
 * root descriptor. Reading shares ReadAll and writing shares WriteAll, while descriptors close
 * through the destructor of Disk::Descriptor.
 */
#include "engine/storage/Disk.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <utility>

namespace gloomers {
namespace {

/// Makes a system call, again if a signal interrupts it, and throws if it fails.
template <class Call>
auto Checked(Call call, const std::string& what) {
    // The call has to be repeatable, since it runs once more after each interruption. The result
    // keeps the call's own type, so a byte count from read is not narrowed.
    while (true) {
        const auto result = call();
        if (result >= 0)
            return result;
        if (errno != EINTR)
            throw std::system_error(errno, std::generic_category(), what);
    }
}

[[noreturn]] void Refuse(const Disk::Path& name) {
    std::string shown = name.native();
    // what() ends at the first NUL, so a name of "a", NUL and "b" would be cut short; it is shown
    // as "a?b".
    for (char& letter : shown)
        if (letter == '\0')
            letter = '?';
    throw std::system_error(std::make_error_code(std::errc::invalid_argument),
                            fmt::format("\"{}\" is no name of a file in the data folder", shown.substr(0, 200)));
}

/// The steps of a name below the folder; none for the folder itself.
std::vector<std::string> StepsOf(const Disk::Path& name, bool folderItself) {
    const std::string& text = name.native();
    std::vector<std::string> steps;
    if (text.empty()) {
        if (!folderItself)
            Refuse(name);
        return steps;
    }
    // "cache/light.bin" gives "cache" and "light.bin". "/a", "a/" and "a//b" each give an empty
    // step, so absolute paths and trailing slashes fail the same test as "..".
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('/', start);
        std::string step = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (step.empty() || step == "." || step == ".." || step.find('\0') != std::string::npos)
            Refuse(name);
        steps.push_back(std::move(step));
        if (end == std::string::npos)
            return steps;
        start = end + 1;
    }
}

/// A name's folder, opened below the data folder without following a link, and the name's last step in it.
struct Place {
    Disk::Descriptor owned; ///< The folder, when it is not the data folder itself.
    // Borrowed, either from `owned` or from the Disk when the name has a single step. It is valid
    // only while that owner is open.
    int folder = -1;
    std::string name; ///< Empty for the data folder itself.
};

// For "a/b/c" it opens a, then b inside a, and returns b's descriptor with the name "c". The last
// step itself is not looked at, so it may be missing.
Place Locate(const Disk::Descriptor& root, const Disk::Path& name, bool folderItself = false) {
    if (!root)
        throw std::system_error(std::make_error_code(std::errc::bad_file_descriptor), "there is no data folder");
    const std::vector<std::string> steps = StepsOf(name, folderItself);
    Place place{{}, root.Get(), {}};
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        const int next = ::openat(place.folder, steps[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0) {
            // Kept because the fstatat below can overwrite errno.
            const int error = errno;
            struct stat status {};
            // With O_DIRECTORY a link can be reported as ENOTDIR, just like a plain file. The
            // fstatat tells them apart, and Disk::Read relies on the link's own error code to
            // throw Damaged.
            if ((error == ELOOP || error == ENOTDIR) &&
                ::fstatat(place.folder, steps[i].c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode))
                throw std::system_error(std::make_error_code(std::errc::too_many_symbolic_link_levels),
                                        fmt::format("{} is a symbolic link", steps[i]));
            throw std::system_error(error, std::generic_category(), steps[i]);
        }
        // The assignment swaps, so the parent folder's descriptor moves into the temporary and
        // closes with it. By then `next` has already been opened from it.
        place.owned = Disk::Descriptor(next);
        place.folder = next;
    }
    if (!steps.empty())
        place.name = steps.back();
    return place;
}

/// Opens the last step of a name without following a link and without blocking, so that a FIFO in a file's place
/// cannot stall the game. A link there is damage.
Disk::Descriptor OpenIn(const Place& place, int flags, const Disk::Path& name) {
    const int opened = ::openat(place.folder, place.name.empty() ? "." : place.name.c_str(),
                                flags | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0644);
    if (opened >= 0)
        return Disk::Descriptor(opened);
    const int error = errno;
    if (error == ELOOP)
        throw Disk::Damaged(std::error_code(error, std::generic_category()),
                            fmt::format("{}: a symbolic link in the file's place", name.string()));
    // The Place still holds its folder open, so only the last step is tried again.
    if (error == EINTR)
        return OpenIn(place, flags, name);
    throw std::system_error(error, std::generic_category(), name.string());
}

struct stat StatusOfOpen(const Disk::Descriptor& file) {
    struct stat status {};
    Checked([&] { return ::fstat(file.Get(), &status); }, "status");
    return status;
}

/// Only a regular file: a device or a FIFO is refused before anything is read.
std::string ReadAll(const Disk::Descriptor& file, std::uintmax_t mostBytes) {
    const struct stat status = StatusOfOpen(file);
    if (!S_ISREG(status.st_mode))
        throw Disk::Damaged(std::make_error_code(std::errc::invalid_argument), "not a regular file");
    const auto TooLarge = [&] {
        return Disk::Damaged(std::make_error_code(std::errc::file_too_large),
                             fmt::format("larger than {} bytes", mostBytes));
    };
    // Tested before the reserve, so that an oversized file costs no memory. The loop tests again,
    // since the size can change after the status was taken; it overshoots the bound by one block
    // of 16384 bytes at most.
    if (static_cast<std::uintmax_t>(status.st_size) > mostBytes)
        throw TooLarge();

    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    std::array<char, 16384> block{};
    while (const auto count = Checked([&] { return ::read(file.Get(), block.data(), block.size()); }, "read")) {
        bytes.append(block.data(), static_cast<std::size_t>(count));
        if (bytes.size() > mostBytes) // It grew while being read.
            throw TooLarge();
    }
    return bytes;
}

// One write may take fewer bytes than it is offered: if 4 of 10 are taken, the next round offers
// the other 6. A failure midway leaves the earlier bytes in the file, and empty input makes no
// call.
void WriteAll(const Disk::Descriptor& file, std::string_view bytes, const Disk::Path& name) {
    while (!bytes.empty())
        bytes.remove_prefix(static_cast<std::size_t>(
            Checked([&] { return ::write(file.Get(), bytes.data(), bytes.size()); }, name.string())));
}

Disk::Kind KindOf(mode_t mode) {
    if (S_ISREG(mode))
        return Disk::Kind::Regular;
    if (S_ISDIR(mode))
        return Disk::Kind::Folder;
    if (S_ISLNK(mode))
        return Disk::Kind::Link;
    return Disk::Kind::Other;
}

} // namespace

Disk::Descriptor::~Descriptor() {
    if (descriptor >= 0)
        ::close(descriptor);
}

Disk::Descriptor::Descriptor(Descriptor&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}

Disk::Descriptor& Disk::Descriptor::operator=(Descriptor&& other) noexcept {
    // The descriptor held before passes to `other`, whose destructor closes it. Assigning an
    // object to itself changes nothing.
    std::swap(descriptor, other.descriptor);
    return *this;
}

void Disk::Open(const Path& path) {
    if (path.empty())
        throw std::system_error(std::make_error_code(std::errc::invalid_argument), "no data folder is named");
    // Each step as the system resolves it, links and ".." included, so that the folder is the one that the path names
    // for every other program too; a missing step is made.
    Descriptor at(Checked([&] { return ::open(path.is_absolute() ? "/" : ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC); },
                          path.string()));
    for (const Path& step : path.relative_path()) {
        // A path with a trailing slash, such as "data/", ends in an empty element.
        if (step.empty())
            continue;
        int next = ::openat(at.Get(), step.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (next < 0 && errno == ENOENT) {
            // EEXIST means that another process made the folder between the two calls, so it is
            // simply opened.
            if (::mkdirat(at.Get(), step.c_str(), 0755) != 0 && errno != EEXIST)
                throw std::system_error(errno, std::generic_category(), path.string());
            next = ::openat(at.Get(), step.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        }
        if (next < 0)
            throw std::system_error(errno, std::generic_category(), path.string());
        at = Descriptor(next);
    }
    // Set only when every step is open, so an Open that throws leaves the former folder and name
    // in place.
    folder = std::move(at);
    named = path;
}

std::string Disk::Read(const Path& name, std::uintmax_t mostBytes) {
    try {
        return ReadAll(OpenIn(Locate(folder, name), O_RDONLY, name), mostBytes);
    } catch (const Damaged&) {
        // Damaged is itself a system_error, so this handler has to stand before the next one.
        throw;
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::too_many_symbolic_link_levels) // A link on the way.
            throw Damaged(error.code(), error.what());
        throw;
    }
}

void Disk::Write(const Path& name, std::string_view bytes, std::uintmax_t mostBytes) {
    // Checked before the file is made, so that refused bytes leave nothing behind.
    if (bytes.size() > mostBytes)
        throw std::system_error(
            std::make_error_code(std::errc::file_too_large),
            fmt::format("{}: {} bytes, more than the {} that are read back", name.string(), bytes.size(), mostBytes));
    const Place place = Locate(folder, name);
    // If the writing fails partway, the new file stays, and a later Write of that name fails with
    // EEXIST until it is removed or renamed.
    WriteAll(OpenIn(place, O_WRONLY | O_CREAT | O_EXCL, name), bytes, name);
}

void Disk::Append(const Path& name, std::string_view bytes) {
    const Place place = Locate(folder, name);
    const Descriptor file = OpenIn(place, O_WRONLY | O_CREAT | O_APPEND, name);
    // Both checks use the open descriptor and not the name, so they hold for the very file that
    // WriteAll then adds to, even if the name passes to another file meanwhile.
    const struct stat status = StatusOfOpen(file);
    if (!S_ISREG(status.st_mode))
        throw Damaged(std::make_error_code(std::errc::invalid_argument), name.string() + ": not a regular file");
    if (status.st_nlink != 1)
        throw Damaged(
            std::make_error_code(std::errc::too_many_links),
            fmt::format("{}: the file has {} links, so it is shared with others", name.string(), status.st_nlink));
    WriteAll(file, bytes, name);
}

// Syncing a file does not ensure that its entry in the folder has reached the medium. After a
// Write or a Rename, the folder needs a Flush of its own.
void Disk::Flush(const Path& name) {
    const Place place = Locate(folder, name, true);
    if (place.name.empty()) {
        Checked([&] { return ::fsync(place.folder); }, "the data folder");
        return;
    }
    const Descriptor file = OpenIn(place, O_RDONLY, name);
    Checked([&] { return ::fsync(file.Get()); }, name.string());
}

void Disk::Rename(const Path& from, const Path& to) {
    // Both names are located before anything moves, so a refused name or a missing folder on
    // either side leaves the files as they were.
    const Place source = Locate(folder, from);
    const Place target = Locate(folder, to);
    Checked([&] { return ::renameat(source.folder, source.name.c_str(), target.folder, target.name.c_str()); },
            fmt::format("{} to {}", from.string(), to.string()));
}

void Disk::Remove(const Path& name) {
    const Place place = Locate(folder, name);
    // With flags of 0, unlinkat fails on a folder.
    Checked([&] { return ::unlinkat(place.folder, place.name.c_str(), 0); }, name.string());
}

Disk::Status Disk::StatusOf(const Path& name) {
    const Place place = Locate(folder, name, true);
    struct stat status {};
    // Only a missing last step gives Kind::None; a missing folder on the way has already thrown in
    // Locate.
    while (::fstatat(place.folder, place.name.empty() ? "." : place.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT)
            return {};
        if (errno != EINTR)
            throw std::system_error(errno, std::generic_category(), name.empty() ? "the data folder" : name.string());
    }
    // Widened before the multiplication, so the product is computed in 64 bits: 2 seconds and 5
    // nanoseconds give 2'000'000'005.
    return {KindOf(status.st_mode), static_cast<std::uint64_t>(status.st_nlink),
            static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

std::vector<std::string> Disk::List(const Path& name) {
    const Place place = Locate(folder, name, true);
    const std::string shown = name.empty() ? "the data folder" : name.string();
    // A descriptor of its own: the listing moves its offset.
    Descriptor listed(Checked(
        [&] {
            return ::openat(place.folder, place.name.empty() ? "." : place.name.c_str(),
                            O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        },
        shown));
    // If this fails, `listed` still owns the descriptor and closes it. Once it succeeds, closedir
    // does so, and without the Release below it would be closed twice.
    DIR* const entries = ::fdopendir(listed.Get());
    if (!entries)
        throw std::system_error(errno, std::generic_category(), shown);
    listed.Release(); // The listing owns it now.
    std::vector<std::string> names;
    while (true) {
        // readdir returns null both at the end and on an error, and leaves errno alone at the end.
        // Clearing it first tells the two apart.
        errno = 0;
        const dirent* entry = ::readdir(entries);
        if (!entry) {
            // Read before closedir, which can change errno.
            const int error = errno;
            ::closedir(entries);
            if (error != 0)
                throw std::system_error(error, std::generic_category(), shown);
            return names;
        }
        const std::string_view found = entry->d_name;
        if (found != "." && found != "..")
            names.emplace_back(found);
    }
}

void Disk::MakeFolder(const Path& name) {
    const Place place = Locate(folder, name);
    // Makes the last step only, and unlike Open takes an existing folder as a failure.
    Checked([&] { return ::mkdirat(place.folder, place.name.c_str(), 0755); }, name.string());
}

void Disk::Touch(const Path& name) {
    const Place place = Locate(folder, name);
    // Null times set both the access and the modification time to now. A missing file is an error
    // and is not made.
    Checked([&] { return ::utimensat(place.folder, place.name.c_str(), nullptr, AT_SYMLINK_NOFOLLOW); }, name.string());
}

bool Disk::TakesWrites() {
    // Answers false before Open where the operations on names throw. A failed check, such as on a
    // read-only file system, is false too.
    if (!folder)
        return false;
    return ::faccessat(folder.Get(), ".", W_OK, 0) == 0;
}

Disk::Descriptor Disk::OpenLock(const Path& name) {
    const Place place = Locate(folder, name);
    // Without O_EXCL an existing lock file is opened as it is. Reading access is enough for flock,
    // and a link fails here as a plain system_error, not as Damaged.
    const int opened =
        ::openat(place.folder, place.name.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (opened < 0)
        throw std::system_error(errno, std::generic_category(), name.string());
    Descriptor lock(opened);
    if (!S_ISREG(StatusOfOpen(lock).st_mode))
        throw std::system_error(std::make_error_code(std::errc::invalid_argument),
                                name.string() + ": not a regular file");
    return lock;
}

// The lock belongs to the open file, so closing the Descriptor releases it as well. Asking for the
// other mode on a descriptor that already holds a lock can lose the old lock even when the answer
// is false.
bool Disk::TryLock(const Descriptor& lock, bool exclusive) {
    while (::flock(lock.Get(), (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            return false;
        if (errno != EINTR)
            throw std::system_error(errno, std::generic_category(), "lock");
    }
    return true;
}

void Disk::Unlock(const Descriptor& lock) {
    Checked([&] { return ::flock(lock.Get(), LOCK_UN); }, "unlock");
}

std::string ReadRegularFile(const Disk::Path& file, std::uintmax_t mostBytes) {
    // O_NONBLOCK keeps a FIFO from stalling the open; ReadAll then refuses it by its type.
    const Disk::Descriptor opened(
        Checked([&] { return ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK); }, file.string()));
    return ReadAll(opened, mostBytes);
}

} // namespace gloomers
