#include "engine/storage/Disk.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace gloomers {
namespace {

/// Makes a system call, again if a signal interrupts it, and throws if it fails.
template <class Call>
auto Checked(Call call) {
    while (true) {
        const auto result = call();
        if (result >= 0)
            return result;
        if (errno != EINTR)
            throw std::system_error(errno, std::generic_category());
    }
}

/// Opened without blocking, so that a FIFO in a file's place cannot stall the game.
class OpenFile {
public:
    OpenFile(const Disk::Path& file, int flags)
        : descriptor(Checked([&] { return ::open(file.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0644); })) {}
    ~OpenFile() { ::close(descriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    /// Only a regular file: a device or a FIFO is refused before anything is read.
    std::string ReadAll(std::uintmax_t mostBytes) const {
        struct stat status {};
        Checked([&] { return ::fstat(descriptor, &status); });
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
        while (const auto count = Checked([&] { return ::read(descriptor, block.data(), block.size()); })) {
            bytes.append(block.data(), count);
            if (bytes.size() > mostBytes) // It grew while being read.
                throw TooLarge();
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes) const {
        while (!bytes.empty())
            bytes.remove_prefix(Checked([&] { return ::write(descriptor, bytes.data(), bytes.size()); }));
    }

    void Flush() const {
        Checked([&] { return ::fsync(descriptor); });
    }

private:
    int descriptor;
};

} // namespace

std::string Disk::Read(const Path& file, std::uintmax_t mostBytes) {
    try {
        return OpenFile(file, O_RDONLY | O_NOFOLLOW).ReadAll(mostBytes);
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::too_many_symbolic_link_levels)
            throw Damaged(error.code(), "a symbolic link in the file's place");
        throw;
    }
}

void Disk::Write(const Path& file, std::string_view bytes) {
    OpenFile(file, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW).WriteAll(bytes);
}

void Disk::Append(const Path& file, std::string_view bytes) {
    OpenFile(file, O_WRONLY | O_CREAT | O_APPEND).WriteAll(bytes);
}

void Disk::Flush(const Path& file) {
    OpenFile(file, O_RDONLY).Flush();
}

void Disk::Rename(const Path& from, const Path& to) {
    Checked([&] { return ::rename(from.c_str(), to.c_str()); });
}

void Disk::Remove(const Path& file) {
    Checked([&] { return ::unlink(file.c_str()); });
}

} // namespace gloomers
