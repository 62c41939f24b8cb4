#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace gloomers {

/// The single file operations that Storage is made of. Each throws std::system_error when it fails.
///
/// A World uses the real disk unless another is provided, for instance one that runs full.
class Disk {
public:
    using Path = std::filesystem::path;

    /// Far beyond any save: a larger file is damage, and reading it whole could exhaust the memory.
    static constexpr std::uintmax_t MostBytes = std::uintmax_t{4} << 20U;

    /// What Read throws for what the file itself shows to be no save of ours: not a regular file, a symbolic link in
    /// its place, or larger than the bound.
    class Damaged : public std::system_error {
    public:
        using std::system_error::system_error;
    };

    virtual ~Disk() = default;

    /// Reads a regular file of at most `mostBytes`. Nothing blocks: a FIFO, a device or a symbolic link in its place
    /// is refused at once.
    virtual std::string Read(const Path& file, std::uintmax_t mostBytes = MostBytes);
    /// Creates or empties the file, and writes `bytes`. A symbolic link in its place is refused.
    virtual void Write(const Path& file, std::string_view bytes);
    virtual void Append(const Path& file, std::string_view bytes);
    /// Returns once the file or folder has reached the medium.
    virtual void Flush(const Path& file);
    virtual void Rename(const Path& from, const Path& to);
    virtual void Remove(const Path& file);
};

/// Reads a file that lies outside the data folder, such as one that the build prepared beside the assets, with Read's
/// checks: only a regular file (a link to one is followed), opened without blocking, of at most `mostBytes`. Throws
/// Disk::Damaged for what the file shows, and std::system_error for any other failure.
std::string ReadRegularFile(const Disk::Path& file, std::uintmax_t mostBytes);

} // namespace gloomers
