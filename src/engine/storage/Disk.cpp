#include "engine/storage/Disk.h"

#include "engine/scene/World.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>
#include <utility>
#include <vector>

// Every operation starts from the World's data folder, as the user named it (that path may hold links), and walks
// down to the file one folder at a time, each opened with O_NOFOLLOW: a symbolic link at any step below the data folder
// is refused, and so is any path that does not lie beneath it. The last step is opened, renamed or removed in its
// parent's descriptor, so nothing found on the way can send it elsewhere.

namespace gloomers {
namespace {

namespace fs = std::filesystem;

/// Makes a system call, again if a signal interrupts it, and throws if it fails.
template <class Call>
auto Checked(Call call, const char* what = nullptr) {
    while (true) {
        const auto result = call();
        if (result >= 0)
            return result;
        if (errno != EINTR)
            throw what ? std::system_error(errno, std::generic_category(), what)
                       : std::system_error(errno, std::generic_category());
    }
}

class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor(descriptor) {}
    ~Descriptor() {
        if (descriptor >= 0)
            ::close(descriptor);
    }
    Descriptor(Descriptor&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(descriptor, other.descriptor);
        return *this;
    }
    int Get() const { return descriptor; }

private:
    int descriptor;
};

[[noreturn]] void Outside(const fs::path& file) {
    throw std::system_error(std::make_error_code(std::errc::cross_device_link),
                            fmt::format("{} lies outside the data folder", file.string()));
}

/// A file's folder, opened below the data folder without following a link, and the file's own name in it. The data
/// folder itself is "." in its own descriptor.
struct Place {
    Descriptor folder;
    std::string name;
};

Place Locate(const fs::path& file) {
    if (!World::Exists() || World::Current().Settings().dataFolder.empty())
        Outside(file);
    fs::path root = fs::absolute(World::Current().Settings().dataFolder).lexically_normal();
    if (!root.has_filename() && root.has_parent_path() && root != root.root_path())
        root = root.parent_path();
    const fs::path relative = fs::absolute(file).lexically_normal().lexically_relative(root);
    std::vector<std::string> steps;
    for (const fs::path& step : relative) {
        if (step == "..")
            Outside(file);
        if (!step.empty() && step != ".")
            steps.push_back(step.string());
    }
    if (relative.empty())
        Outside(file);

    Place place{Descriptor(Checked([&] { return ::open(root.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC); },
                                   "cannot open the data folder")),
                "."};
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        Descriptor next(::openat(place.folder.Get(), steps[i].c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        struct stat status {};
        if (next.Get() < 0 && errno != ELOOP)
            throw std::system_error(errno, std::generic_category(), steps[i]);
        if (next.Get() < 0 || ::fstat(next.Get(), &status) != 0 || S_ISLNK(status.st_mode))
            throw std::system_error(std::make_error_code(std::errc::too_many_symbolic_link_levels),
                                    fmt::format("{} is a symbolic link", steps[i]));
        if (!S_ISDIR(status.st_mode))
            throw std::system_error(std::make_error_code(std::errc::not_a_directory), steps[i]);
        place.folder = std::move(next);
    }
    if (!steps.empty())
        place.name = steps.back();
    return place;
}

/// Opened without blocking, so that a FIFO in a file's place cannot stall the game, and without following a link.
class OpenFile {
public:
    OpenFile(const Disk::Path& file, int flags) : descriptor(Open(file, flags)) {}
    explicit OpenFile(Descriptor opened) : descriptor(std::move(opened)) {}

    /// Only a regular file: a device or a FIFO is refused before anything is read.
    std::string ReadAll(std::uintmax_t mostBytes) const {
        struct stat status {};
        Checked([&] { return ::fstat(descriptor.Get(), &status); });
        if (!S_ISREG(status.st_mode))
            throw Disk::Damaged(std::make_error_code(std::errc::invalid_argument), "not a regular file");
        const auto TooLarge = [&] {
            return Disk::Damaged(std::make_error_code(std::errc::file_too_large),
                                 fmt::format("larger than {} bytes", mostBytes));
        };
        if (static_cast<std::uintmax_t>(status.st_size) > mostBytes)
            throw TooLarge();

        std::string bytes;
        bytes.reserve(static_cast<std::size_t>(status.st_size));
        std::array<char, 16384> block{};
        while (const auto count = Checked([&] { return ::read(descriptor.Get(), block.data(), block.size()); })) {
            bytes.append(block.data(), count);
            if (bytes.size() > mostBytes) // It grew while being read.
                throw TooLarge();
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes) const {
        while (!bytes.empty())
            bytes.remove_prefix(Checked([&] { return ::write(descriptor.Get(), bytes.data(), bytes.size()); }));
    }

    void Flush() const {
        Checked([&] { return ::fsync(descriptor.Get()); });
    }

private:
    static Descriptor Open(const Disk::Path& file, int flags) {
        const Place place = Locate(file);
        return Descriptor(Checked([&] {
            return ::openat(place.folder.Get(), place.name.c_str(), flags | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0644);
        }));
    }

    Descriptor descriptor;
};

} // namespace

std::string Disk::Read(const Path& file, std::uintmax_t mostBytes) {
    try {
        return OpenFile(file, O_RDONLY).ReadAll(mostBytes);
    } catch (const Damaged&) {
        throw;
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::too_many_symbolic_link_levels)
            throw Damaged(error.code(), "a symbolic link in the file's place or on its way");
        throw;
    }
}

void Disk::Write(const Path& file, std::string_view bytes) {
    OpenFile(file, O_WRONLY | O_CREAT | O_TRUNC).WriteAll(bytes);
}

void Disk::Append(const Path& file, std::string_view bytes) {
    OpenFile(file, O_WRONLY | O_CREAT | O_APPEND).WriteAll(bytes);
}

void Disk::Flush(const Path& file) {
    OpenFile(file, O_RDONLY).Flush();
}

void Disk::Rename(const Path& from, const Path& to) {
    const Place source = Locate(from);
    const Place target = Locate(to);
    Checked(
        [&] { return ::renameat(source.folder.Get(), source.name.c_str(), target.folder.Get(), target.name.c_str()); });
}

void Disk::Remove(const Path& file) {
    const Place place = Locate(file);
    Checked([&] { return ::unlinkat(place.folder.Get(), place.name.c_str(), 0); });
}

std::string ReadRegularFile(const Disk::Path& file, std::uintmax_t mostBytes) {
    return OpenFile(Descriptor(Checked([&] { return ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK); })))
        .ReadAll(mostBytes);
}

} // namespace gloomers
