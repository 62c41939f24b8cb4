#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace gloomers {

/// The one way to the data folder, for the run of one World. Storage and the bake cache are made of its operations.
///
/// The folder is opened once, as the system resolves the path that names it, and its descriptor is kept; every
/// operation starts from that descriptor. A name is a path below the folder ("savePlayer.json", "cache/light.bin"),
/// whose every step is a plain name: one that is empty, ".", "..", or holds a NUL is refused by every operation. Each
/// folder on the way is opened without following a link, and the last step is opened, renamed or removed in its
/// folder's descriptor, so nothing found on the way can send an operation elsewhere.
///
/// Each operation throws std::system_error when it fails, with the cause that the system gave; a file that is missing
/// is no failure only where an operation says so (StatusOf). An implementation may fail any call, as a test disk does,
/// but owes the same meaning to each that succeeds.
class Disk {
public:
    using Path = std::filesystem::path;

    /// Far beyond any save: a larger file is damage, and reading it whole could exhaust the memory.
    static constexpr std::uintmax_t MostBytes = std::uintmax_t{4} << 20U;

    /// What Read and Append throw for what the file itself shows to be no file of ours: not a regular file, a symbolic
    /// link in its place or on its way, more than one link to it (for Append), or larger than the bound.
    class Damaged : public std::system_error {
    public:
        using std::system_error::system_error;
    };

    enum class Kind {
        None,    ///< Nothing has the name.
        Regular, ///< A regular file.
        Folder,
        Link, ///< A symbolic link, which no operation follows.
        Other ///< A FIFO, a device or a socket.
    };
    struct Status {
        Kind kind = Kind::None;
        std::uint64_t links = 0;   ///< Names of the same file, this one included.
        std::int64_t modified = 0; ///< Nanoseconds since 1970.
    };

    /// An open file of the folder's own, closed when it goes: what holds a lock.
    class Descriptor {
    public:
        Descriptor() = default;
        explicit Descriptor(int descriptor) : descriptor(descriptor) {}
        ~Descriptor();
        Descriptor(Descriptor&& other) noexcept;
        Descriptor& operator=(Descriptor&& other) noexcept;
        int Get() const { return descriptor; }
        /// Gives the descriptor up to whoever closes it.
        int Release() { return std::exchange(descriptor, -1); }
        explicit operator bool() const { return descriptor >= 0; }

    private:
        int descriptor = -1;
    };

    Disk() = default;
    virtual ~Disk() = default;
    Disk(const Disk&) = delete;
    Disk& operator=(const Disk&) = delete;

    /// Opens the data folder, making it and the folders above it where they are missing. Before it, every other
    /// operation fails.
    virtual void Open(const Path& folder);
    bool IsOpen() const { return static_cast<bool>(folder); }
    /// The folder as it was named, for messages; empty before Open.
    const Path& Named() const { return named; }

    /// Reads a regular file of at most `mostBytes`. Nothing blocks: a FIFO, a device or a symbolic link in its place
    /// is refused at once.
    virtual std::string Read(const Path& name, std::uintmax_t mostBytes = MostBytes);
    /// Makes a new file of `bytes`. Anything that has the name already, a leftover included, fails it: nothing that is
    /// there, such as a link to a file outside, is ever written through. Bytes that Read would refuse are refused.
    virtual void Write(const Path& name, std::string_view bytes, std::uintmax_t mostBytes = MostBytes);
    /// Adds to a regular file of one link, made where missing; anything else in its place is Damaged.
    virtual void Append(const Path& name, std::string_view bytes);
    /// Returns once the file or folder has reached the medium; an empty name is the data folder itself.
    virtual void Flush(const Path& name);
    /// Replaces whatever file has the name `to`.
    virtual void Rename(const Path& from, const Path& to);
    /// Removes a name that is no folder: a link goes itself, never what it points to.
    virtual void Remove(const Path& name);
    /// What has the name, Kind::None where nothing has; an empty name is the data folder itself.
    virtual Status StatusOf(const Path& name);
    /// The names in a folder, in no order; an empty name is the data folder itself.
    virtual std::vector<std::string> List(const Path& folder);
    virtual void MakeFolder(const Path& name);
    /// Sets the file's time to now, without following a link.
    virtual void Touch(const Path& name);
    /// Whether the data folder takes writes from this process.
    virtual bool TakesWrites();

    /// Opens, or makes, a file that is only ever locked; a link in its place is refused.
    virtual Descriptor OpenLock(const Path& name);
    /// Takes a lock on an open lock file without waiting. False when another holds one that stands in the way;
    /// any other failure throws. A lock on another descriptor of the same file stands in the way too.
    virtual bool TryLock(const Descriptor& lock, bool exclusive);
    virtual void Unlock(const Descriptor& lock);

private:
    Descriptor folder;
    Path named;
};

/// Reads a file that lies outside the data folder, such as one that the build prepared beside the assets, with Read's
/// checks: only a regular file (a link to one is followed), opened without blocking, of at most `mostBytes`. Throws
/// Disk::Damaged for what the file shows, and std::system_error for any other failure.
std::string ReadRegularFile(const Disk::Path& file, std::uintmax_t mostBytes);

} // namespace gloomers
