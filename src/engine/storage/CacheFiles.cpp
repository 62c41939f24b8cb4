#include "engine/storage/CacheFiles.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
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
#include <map>
#include <set>
#include <system_error>

namespace gloomers::CacheFiles {
namespace {

namespace fs = std::filesystem;

/// A scene's files of one kind beyond this many lose the oldest: its light at the two sets of quality settings that a
/// player moves between. A map's light takes a few MB.
constexpr std::size_t FilesOfAScene = 2;
/// Files of one kind with no tag beyond this many lose the oldest, where the World knows no scenes to tell which are
/// needed: every map at two quality levels.
constexpr std::size_t FilesOfAKind = 20;
/// What a stored file's name ends in, and the hex digits of its hash before that.
constexpr std::string_view Ending = ".bin";
constexpr std::size_t HashDigits = 16;
constexpr std::uint64_t Magic = 0x31656863'6d6f6f6c; // "loomche1"
/// What a write beside a file adds to its name, after the writer's process id.
constexpr std::string_view StagedSuffix = ".new";
/// The cache's folder in the data folder.
constexpr std::string_view FolderName = "cache";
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
    Disk& disk = World::Current().Slot<Disk>();
    if (!disk.IsOpen())
        disk.Open(World::Current().Settings().dataFolder);
    return disk;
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

/// Letters, digits and '_' only, so that a tag can neither leave the folder nor be mistaken for the rest of a name.
bool IsTag(std::string_view tag) {
    return !tag.empty() && std::ranges::all_of(tag, [](char letter) {
        return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
               (letter >= '0' && letter <= '9') || letter == '_';
    });
}

/// The kind and tag (empty for none) of a stored file "<kind>-<hash>.bin" or "<kind>-<tag>-<hash>.bin".
struct Stored {
    std::string kind;
    std::string tag;
    auto operator<=>(const Stored&) const = default;
};

/// What a stored file's name says, or nothing for any other file, which is none of ours.
std::optional<Stored> StoredOf(std::string_view name) {
    if (!name.ends_with(Ending))
        return std::nullopt;
    name.remove_suffix(Ending.size());
    if (name.size() < HashDigits + 2 || name[name.size() - HashDigits - 1] != '-')
        return std::nullopt;
    const bool isHash = std::ranges::all_of(name.substr(name.size() - HashDigits), [](char digit) {
        return (digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f');
    });
    name.remove_suffix(HashDigits + 1);
    const std::size_t dash = name.find('-');
    Stored stored{std::string(name.substr(0, dash)),
                  dash == std::string_view::npos ? "" : std::string(name.substr(dash + 1))};
    if (!isHash || !IsTag(stored.kind) || (dash != std::string_view::npos && !IsTag(stored.tag)))
        return std::nullopt;
    return stored;
}

/// Whether a stored file is for none of the World's `scenes`: it has another tag or none. A World that knows no scenes
/// cannot tell, and counts each file as needed.
bool IsOfNoScene(const Stored& stored, const std::vector<std::string>& scenes) {
    return !scenes.empty() && (stored.tag.empty() || std::ranges::find(scenes, stored.tag) == scenes.end());
}

/// Whether a staged file belongs to no write still under way: its process is gone, or it is far older than a bake.
bool IsLeftOver(pid_t writer, std::int64_t written, std::int64_t now) {
    const bool running = writer == ::getpid() || ::kill(writer, 0) == 0 || errno != ESRCH;
    return !running || now - written > std::chrono::nanoseconds(StaleStaged).count();
}

/// What this World has done with the cache: the files that it wrote or read are never pruned in its run.
struct Used {
    bool pruned = false; ///< Whether it has looked for leftovers yet.
    std::set<std::string, std::less<>> names;
};

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string NameIn(std::string_view file) {
    return std::string(FolderName) + "/" + std::string(file);
}

/// Makes the cache folder a real folder below the data folder. Anything else in its place, a link included, is no
/// folder of ours: it is kept aside as "cache.bad-N", and a folder made.
void MakeFolder(Disk& disk) {
    const Disk::Kind kind = disk.StatusOf(FolderName).kind;
    if (kind == Disk::Kind::Folder)
        return;
    if (kind != Disk::Kind::None) {
        for (int number = 1;; ++number) {
            const std::string aside = fmt::format("{}.bad-{}", FolderName, number);
            if (disk.StatusOf(aside).kind != Disk::Kind::None)
                continue;
            disk.Rename(FolderName, aside);
            disk.Flush({});
            Log::Warning("{} is no folder of ours; it is kept as {}", Folder().string(), aside);
            break;
        }
    }
    disk.MakeFolder(FolderName);
    disk.Flush({});
}

/// Drops the leftovers of writes that stopped, the files of no scene that the World knows, and the oldest files of a
/// scene beyond a few. A time in the future counts as now, and nothing used in this run goes.
void Prune() {
    Used& used = World::Current().Slot<Used>();
    used.pruned = true;
    Disk& disk = TheDisk();
    if (disk.StatusOf(FolderName).kind != Disk::Kind::Folder)
        return;
    const std::vector<std::string> scenes = World::Current().Slot<Scenes>().Names();
    const std::int64_t now = Now();
    std::vector<std::string> leftOver;
    // The files of each kind and scene that may go, and how many of theirs this run holds on to.
    std::map<Stored, std::vector<std::pair<std::int64_t, std::string>>> mayGo;
    std::map<Stored, std::size_t> kept;
    for (const std::string& name : disk.List(FolderName)) {
        const Disk::Status status = disk.StatusOf(NameIn(name));
        const std::int64_t written = status.kind == Disk::Kind::Regular ? std::min(status.modified, now) : 0;
        if (const std::optional<pid_t> writer = WriterOf(name)) {
            if (IsLeftOver(*writer, written, now))
                leftOver.push_back(name);
        } else if (const std::optional<Stored> stored = StoredOf(name)) {
            if (used.names.contains(name))
                ++kept[*stored];
            else if (IsOfNoScene(*stored, scenes))
                leftOver.push_back(name);
            else
                mayGo[*stored].emplace_back(written, name);
        }
    }
    for (auto& [stored, files] : mayGo) {
        const std::size_t most = stored.tag.empty() ? FilesOfAKind : FilesOfAScene;
        const std::size_t room = most > kept[stored] ? most - kept[stored] : 0;
        if (files.size() <= room)
            continue;
        std::ranges::sort(files);
        for (std::size_t i = 0; i + room < files.size(); ++i)
            leftOver.push_back(files[i].second);
    }
    for (const std::string& name : leftOver) {
        try {
            const Disk::Kind found = disk.StatusOf(NameIn(name)).kind;
            if (found == Disk::Kind::Regular || found == Disk::Kind::Link || found == Disk::Kind::Other)
                disk.Remove(NameIn(name));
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

/// Makes a file's place free for a rename: what a rename cannot replace, a folder, is kept aside beside it.
void ClearPlace(Disk& disk, const std::string& name) {
    if (disk.StatusOf(name).kind != Disk::Kind::Folder)
        return;
    for (int number = 1;; ++number) {
        const std::string aside = fmt::format("{}.bad-{}", name, number);
        if (disk.StatusOf(aside).kind == Disk::Kind::None) {
            disk.Rename(name, aside);
            disk.Flush(FolderName);
            return;
        }
    }
}

std::string NameOf(std::string_view kind, std::uint64_t key, std::string_view tag) {
    if (!IsTag(tag))
        return fmt::format("{}-{:016x}{}", kind, WithProgram(key), Ending);
    return fmt::format("{}-{}-{:016x}{}", kind, tag, WithProgram(key), Ending);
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
    return World::Current().Settings().dataFolder / FolderName;
}

fs::path FileOf(std::string_view kind, std::uint64_t key, std::string_view tag) {
    const fs::path folder = Folder();
    return folder.empty() ? fs::path() : folder / NameOf(kind, key, tag);
}

std::optional<std::string> Read(std::string_view kind, std::uint64_t key, std::string_view tag) {
    if (Folder().empty())
        return std::nullopt;
    const std::string name = NameOf(kind, key, tag);
    const fs::path file = Folder() / name;
    try {
        Disk& disk = TheDisk();
        Used& used = World::Current().Slot<Used>();
        // Held on to from the start: a file that fails to read is stored anew under the same name.
        used.names.insert(name);
        if (!used.pruned)
            Prune(); // A run that finds all it needs writes nothing, and still leaves no leftovers behind.
        if (disk.StatusOf(FolderName).kind != Disk::Kind::Folder ||
            disk.StatusOf(NameIn(name)).kind == Disk::Kind::None)
            return std::nullopt;
        std::string bytes = disk.Read(NameIn(name), MostBytes);
        Header header;
        if (bytes.size() < sizeof(Header))
            return std::nullopt;
        std::memcpy(&header, bytes.data(), sizeof(Header));
        const std::string_view payload = std::string_view(bytes).substr(sizeof(Header));
        if (header.magic != Magic || header.key != WithProgram(key) || header.size != payload.size() ||
            header.check != Hash(payload))
            return std::nullopt;
        // Recently used: the last to be pruned.
        disk.Touch(NameIn(name));
        bytes.erase(0, sizeof(Header));
        return bytes;
    } catch (const std::system_error& error) {
        Log::Warning("{}: {}; it is made again", file.string(), error.what());
    } catch (const std::exception& error) {
        Log::Warning("{}: {}; it is made again", file.string(), error.what());
    }
    return std::nullopt;
}

void Write(std::string_view kind, std::uint64_t key, std::string_view bytes, std::string_view tag) {
    Write(
        kind, key, [&](Writer& out) { out.Raw(bytes); }, tag);
}

void Write(std::string_view kind, std::uint64_t key, const std::function<void(Writer&)>& write, std::string_view tag) {
    if (Folder().empty())
        return;
    const std::string name = NameOf(kind, key, tag);
    const std::string file = NameIn(name);
    // Another process may be writing the same result: each writes its own file, and the last rename wins whole.
    const std::string staged = file + fmt::format(".{}{}", ::getpid(), StagedSuffix);
    bool made = false;
    try {
        Disk& disk = TheDisk();
        Writer out;
        out.bytes.resize(sizeof(Header)); // Filled in once the payload behind it is known.
        write(out);
        const std::string_view payload = std::string_view(out.bytes).substr(sizeof(Header));
        const Header header{.key = WithProgram(key), .size = payload.size(), .check = Hash(payload)};
        std::memcpy(out.bytes.data(), &header, sizeof(Header));

        MakeFolder(disk);
        ClearPlace(disk, staged);
        if (disk.StatusOf(staged).kind != Disk::Kind::None)
            disk.Remove(staged); // A leftover of this process's own, whose id came round again.
        made = true;
        disk.Write(staged, out.bytes, MostBytes);
        disk.Flush(staged);
        ClearPlace(disk, file);
        disk.Rename(staged, file);
        disk.Flush(FolderName);
        World::Current().Slot<Used>().names.insert(name);
        Prune();
    } catch (const std::exception& error) {
        Log::Warning("{}: cannot be stored: {}", (Folder() / name).string(), error.what());
        if (made) {
            try {
                TheDisk().Remove(staged);
            } catch (const std::system_error&) {
                // Never written, or pruned after a later write.
            }
        }
    }
}

} // namespace gloomers::CacheFiles
