#include "engine/storage/CacheFiles.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/storage/Disk.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <system_error>

namespace gloomers::CacheFiles {
namespace {

namespace fs = std::filesystem;

/// Files of one kind beyond this many lose the oldest: every map at two quality levels. A map's light takes a few MB.
constexpr std::size_t FilesOfAKind = 20;
constexpr std::uint64_t Magic = 0x31656863'6d6f6f6c; // "loomche1"
/// What a write beside a file adds to its name, after the writer's process id.
constexpr std::string_view StagedSuffix = ".new";
/// A staged file this old is left over, whoever wrote it: a bake takes seconds.
constexpr auto StaleStaged = std::chrono::hours(1);

struct Header {
    std::uint64_t magic = Magic;
    std::uint64_t key = 0;
    std::uint64_t size = 0;
    std::uint64_t check = 0;
};

/// The cache is read and written on the World's own thread, at a map's load, so the World's Disk serves it.
Disk& TheDisk() {
    return World::Current().Slot<Disk>();
}

/// The process that wrote a staged file "<name>.bin.<pid>.new", or nothing for any other file.
std::optional<pid_t> WriterOf(const std::string& name) {
    if (!name.ends_with(StagedSuffix))
        return std::nullopt;
    const std::string_view rest = std::string_view(name).substr(0, name.size() - StagedSuffix.size());
    const std::size_t dot = rest.rfind('.');
    if (dot == std::string_view::npos || !rest.substr(0, dot).ends_with(".bin"))
        return std::nullopt;
    pid_t pid = 0;
    const std::string_view digits = rest.substr(dot + 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    if (error != std::errc() || end != digits.data() + digits.size() || pid <= 0)
        return std::nullopt;
    return pid;
}

/// Whether a staged file belongs to no write still under way: its process is gone, or it is far older than a bake.
bool IsLeftOver(pid_t writer, fs::file_time_type written) {
    const bool running = writer == ::getpid() || ::kill(writer, 0) == 0 || errno != ESRCH;
    return !running || fs::file_time_type::clock::now() - written > StaleStaged;
}

/// Whether this World has looked for leftovers yet.
struct Pruned {
    bool done = false;
};

/// Drops the leftovers of writes that stopped, and the oldest files of `kind` beyond a few, of any kind if empty.
void Prune(std::string_view kind) {
    World::Current().Slot<Pruned>().done = true;
    std::vector<std::pair<fs::file_time_type, fs::path>> files;
    std::vector<fs::path> leftOver;
    std::error_code error;
    const std::string prefix = std::string(kind) + "-";
    for (const auto& entry : fs::directory_iterator(Folder(), error)) {
        const std::string name = entry.path().filename().string();
        const fs::file_time_type written = fs::symlink_status(entry.path(), error).type() == fs::file_type::regular
                                               ? entry.last_write_time(error)
                                               : fs::file_time_type::min();
        if (const std::optional<pid_t> writer = WriterOf(name)) {
            if (IsLeftOver(*writer, written))
                leftOver.push_back(entry.path());
        } else if (!kind.empty() && name.starts_with(prefix) && entry.path().extension() == ".bin") {
            files.emplace_back(written, entry.path());
        }
    }
    if (files.size() > FilesOfAKind) {
        std::ranges::sort(files);
        for (std::size_t i = 0; i + FilesOfAKind < files.size(); ++i)
            leftOver.push_back(files[i].second);
    }
    for (const fs::path& file : leftOver) {
        try {
            TheDisk().Remove(file);
        } catch (const std::system_error&) {
            // Tried again after the next write.
        }
    }
}

/// The key joined with the size and time of the program file, which change whenever it is built anew.
std::uint64_t WithProgram(std::uint64_t key) {
    static const std::uint64_t stamp = [] {
        std::error_code error;
        const fs::path program = fs::canonical("/proc/self/exe", error);
        Writer identity;
        identity.Value(static_cast<std::uint64_t>(fs::file_size(program, error)));
        identity.Value(static_cast<std::int64_t>(fs::last_write_time(program, error).time_since_epoch().count()));
        return Hash(identity.bytes);
    }();
    Writer joined;
    joined.Value(key);
    joined.Value(stamp);
    return Hash(joined.bytes);
}

/// Makes what stands in a file's place, which a rename cannot replace, go: a folder, with all in it. A link in its
/// place is only ever removed itself.
void ClearPlace(const fs::path& file) {
    std::error_code error;
    if (fs::symlink_status(file, error).type() == fs::file_type::directory)
        fs::remove_all(file, error);
}

} // namespace

void Writer::Raw(std::string_view piece) {
    counted += piece.size();
    if (keeps)
        bytes.append(piece);
    if (hasher)
        hasher->Add(piece);
}

std::uint64_t HashOf(const std::function<void(Writer&)>& write) {
    Writer counter = Writer::Counting();
    write(counter);
    Hasher hasher(counter.Size());
    Writer hashing(&hasher);
    write(hashing);
    return hasher.Finish();
}

fs::path Folder() {
    if (!World::Exists() || World::Current().Settings().dataFolder.empty())
        return {};
    return World::Current().Settings().dataFolder / "cache";
}

fs::path FileOf(std::string_view kind, std::uint64_t key) {
    const fs::path folder = Folder();
    return folder.empty() ? fs::path() : folder / fmt::format("{}-{:016x}.bin", kind, WithProgram(key));
}

std::optional<std::string> Read(std::string_view kind, std::uint64_t key) {
    const fs::path file = FileOf(kind, key);
    if (file.empty())
        return std::nullopt;
    if (!World::Current().Slot<Pruned>().done)
        Prune({}); // A write that stopped leaves its staged file behind even where the next run finds all it needs.
    try {
        std::string bytes = TheDisk().Read(file, MostBytes);
        Header header;
        if (bytes.size() < sizeof(Header))
            return std::nullopt;
        std::memcpy(&header, bytes.data(), sizeof(Header));
        const std::string_view payload = std::string_view(bytes).substr(sizeof(Header));
        if (header.magic != Magic || header.key != WithProgram(key) || header.size != payload.size() ||
            header.check != Hash(payload))
            return std::nullopt;
        // Recently used: the last to be pruned. The time of a link that took the file's place would stay as it is.
        ::utimensat(AT_FDCWD, file.c_str(), nullptr, AT_SYMLINK_NOFOLLOW);
        bytes.erase(0, sizeof(Header));
        return bytes;
    } catch (const std::system_error& error) {
        if (error.code() != std::errc::no_such_file_or_directory)
            Log::Warning("{}: {}; it is made again", file.string(), error.what());
    } catch (const std::exception& error) {
        Log::Warning("{}: {}; it is made again", file.string(), error.what());
    }
    return std::nullopt;
}

void Write(std::string_view kind, std::uint64_t key, std::string_view bytes) {
    Write(kind, key, [&](Writer& out) { out.Raw(bytes); });
}

void Write(std::string_view kind, std::uint64_t key, const std::function<void(Writer&)>& write) {
    const fs::path file = FileOf(kind, key);
    if (file.empty())
        return;
    // Another process may be writing the same result: each writes its own file, and the last rename wins whole.
    const fs::path staged = file.string() + fmt::format(".{}{}", ::getpid(), StagedSuffix);
    Disk& disk = TheDisk();
    try {
        Writer out;
        out.bytes.resize(sizeof(Header)); // Filled in once the payload behind it is known.
        write(out);
        const std::string_view payload = std::string_view(out.bytes).substr(sizeof(Header));
        const Header header{.key = WithProgram(key), .size = payload.size(), .check = Hash(payload)};
        std::memcpy(out.bytes.data(), &header, sizeof(Header));

        std::error_code error;
        fs::create_directories(file.parent_path(), error);
        ClearPlace(staged);
        disk.Write(staged, out.bytes);
        disk.Flush(staged);
        try {
            disk.Rename(staged, file);
        } catch (const std::system_error&) {
            ClearPlace(file); // A folder that took the file's place: the rename fails until it is gone.
            disk.Rename(staged, file);
        }
        disk.Flush(file.parent_path());
        Prune(kind);
    } catch (const std::exception& error) {
        Log::Warning("{}: cannot be stored: {}", file.string(), error.what());
        try {
            disk.Remove(staged);
        } catch (const std::system_error&) {
            // Never written, or pruned after a later write.
        }
    }
}

} // namespace gloomers::CacheFiles
