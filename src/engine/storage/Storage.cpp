#include "engine/storage/Storage.h"

#include "engine/core/JsonNode.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/storage/Disk.h"
#include "engine/storage/Hash.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <system_error>
#include <variant>

// How a change of several files lands: each file is written beside its place as "<name>.tmp" and flushed; then a
// journal that names them, with each one's size and hash, replaces "storage.journal" in one rename, and the folder
// is flushed. From that moment the change counts as stored. The staged files are renamed into place, deleted files
// removed, the folder flushed, the journal removed, and the folder flushed again. A single file is written beside its
// place, flushed, renamed into place, and the folder flushed.
//
// At the first use of Storage in a World that owns its folder, a whole journal is carried out again (a staged file
// that is gone was moved already) and a torn or damaged one is dropped; any "*.tmp" left over is removed. An entry
// that can never be carried out (a folder where its file should be) is set aside, and the rest goes on.

namespace gloomers::Storage {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view JournalName = "storage.journal";
constexpr std::string_view LockName = "storage.lock";
constexpr std::string_view StagedSuffix = ".tmp";
/// 2 checks with gloomers::Hash; 1, the first, with FNV-1a. A journal of either is carried out.
constexpr int JournalVersion = 2;

/// New bytes for each file of a change, or nothing for a deletion. Keyed by the file's name.
using Files = std::map<std::string, std::optional<std::string>, std::less<>>;

struct State {
    State() = default;
    ~State() {
        if (lock >= 0)
            ::close(lock); // Lets the folder go.
    }
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    Event<std::string_view, Cause> failed;
    Event<std::string_view> undone;
    Event<std::string_view> unreadable;
    Cause cause = Cause::Other; ///< What the last failure that was seen came from.
    bool started = false;
    Ownership owner = Ownership::Taken;
    int lock = -1; ///< The open "storage.lock", with this World's lock on it.
    int openChanges = 0;
    Files pending;                              ///< What the open change has written so far.
    std::optional<std::string> refused;         ///< A file that the open change could not take, which dooms it.
    Files unfinished;                           ///< A stored change, journalled but not yet all in place.
    bool journalLeft = false;                   ///< A finished change's journal that could not be removed.
    bool journalHeld = false;                   ///< A journal that could not be read: nothing is written this run.
    std::set<std::string, std::less<>> unmoved; ///< Damaged files that could not be moved aside yet.
    std::set<std::string, std::less<>> held;    ///< Files that could not be read in this run: see Held.
};

Disk& TheDisk() {
    return World::Current().Slot<Disk>();
}

bool Reserved(std::string_view key) {
    return key == JournalName || key == LockName || key.ends_with(StagedSuffix);
}

/// The plain file name that `name` stands for, or nothing when it is none that the game may use.
std::optional<std::string> Key(std::string_view name) {
    const fs::path relative = fs::path(name).relative_path().lexically_normal();
    std::string key = relative.generic_string();
    if (key.empty() || key == "." || key == ".." || key.find('/') != std::string::npos || Reserved(key))
        return std::nullopt;
    return key;
}

/// Why Key refused `name`, for the log.
std::string_view Refusal(std::string_view name) {
    const auto plain = fs::path(name).relative_path().lexically_normal().generic_string();
    if (plain.starts_with(".."))
        return "it lies outside the data folder";
    if (Reserved(plain))
        return "the name is kept for storage's own files";
    return "it is no file directly in the data folder";
}

fs::path PathOf(std::string_view key) {
    return Folder() / fs::path(key);
}

fs::path StagedPath(std::string_view key) {
    return PathOf(std::string(key) + std::string(StagedSuffix));
}

/// What is in a name's place, without following a link.
fs::file_type KindOf(std::string_view key) {
    std::error_code ignored;
    return fs::symlink_status(PathOf(key), ignored).type();
}

bool OnDisk(std::string_view key) {
    const fs::file_type kind = KindOf(key);
    return kind != fs::file_type::not_found && kind != fs::file_type::none;
}

/// The first journals' hash, kept so that a change that an older game stored still lands.
std::uint64_t OldHash(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ULL; // FNV-1a
    for (const char byte : bytes)
        hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
    return hash;
}

std::uint64_t HashOf(int version, std::string_view bytes) {
    return version == 1 ? OldHash(bytes) : Hash(bytes);
}

Cause CauseOf(const std::error_code& error) {
    if (error == std::errc::no_space_on_device || error.value() == EDQUOT)
        return Cause::NoSpace;
    if (error == std::errc::read_only_file_system || error == std::errc::permission_denied ||
        error == std::errc::operation_not_permitted)
        return Cause::ReadOnly;
    return Cause::Other;
}

/// An error that no number of tries will mend: what is in the file's place is not what the step needs.
bool Lasting(const std::error_code& error) {
    return error == std::errc::is_a_directory || error == std::errc::not_a_directory ||
           error == std::errc::directory_not_empty || error == std::errc::file_exists ||
           error == std::errc::too_many_symbolic_link_levels || error == std::errc::invalid_argument ||
           error == std::errc::device_or_resource_busy || error == std::errc::cross_device_link ||
           error == std::errc::filename_too_long;
}

/// Also notes what the failure came from, for the player's notice.
std::string Describe(const std::system_error& error) {
    World::Current().Slot<State>().cause = CauseOf(error.code());
    return error.what();
}

/// Runs one file operation, and tells whether it worked; a failure is logged, and its error kept in `failure`.
template <class Operation>
bool Try(std::string_view verb, const fs::path& file, Operation operation, std::error_code* failure = nullptr) {
    try {
        operation();
        return true;
    } catch (const std::system_error& error) {
        Log::Error("Cannot {} {}: {}", verb, file.string(), Describe(error));
        if (failure)
            *failure = error.code();
        return false;
    }
}

std::string UnusedAsideName(const State& state, std::string_view key) {
    for (int number = 1;; ++number) {
        std::string candidate = fmt::format("{}.bad-{}", key, number);
        if (!OnDisk(candidate) && !state.pending.contains(candidate) && !state.unfinished.contains(candidate))
            return candidate;
    }
}

/// Before a file is replaced or deleted: a damaged one that is still in its place is moved aside first, and one that
/// could not be read in this run is left alone, which fails the write.
void ClearUnreadable(State& state, std::string_view key) {
    if (state.held.contains(key))
        throw std::system_error(std::make_error_code(std::errc::device_or_resource_busy),
                                "it could not be read in this run, so it is kept as it is");
    const auto found = state.unmoved.find(key);
    if (found == state.unmoved.end())
        return;
    if (OnDisk(key))
        TheDisk().Rename(PathOf(key), PathOf(UnusedAsideName(state, key)));
    state.unmoved.erase(found);
}

/// What is in a file's place must be a regular file or nothing: a folder, a FIFO or a link there is no file of ours,
/// which is damage, and is moved aside before anything takes its place.
void ClearPlace(State& state, std::string_view name) {
    const fs::file_type kind = KindOf(name);
    if (kind == fs::file_type::not_found || kind == fs::file_type::none || kind == fs::file_type::regular)
        return;
    const std::string aside = UnusedAsideName(state, name);
    Log::Warning("{} is no file of ours; it is kept as {}", PathOf(name).string(), aside);
    TheDisk().Rename(PathOf(name), PathOf(aside));
}

/// Before `key` is written: its place and its staged name are made free for it.
void ClearPlaces(State& state, std::string_view key) {
    ClearUnreadable(state, key);
    ClearPlace(state, key);
    ClearPlace(state, std::string(key) + std::string(StagedSuffix));
}

/// Reads a file, trying again after a failure that may pass. Proven damage (Disk::Damaged) is not tried again.
std::string ReadTrying(const fs::path& file) {
    constexpr int Tries = 3;
    for (int attempt = 1;; ++attempt) {
        try {
            return TheDisk().Read(file);
        } catch (const Disk::Damaged&) {
            throw;
        } catch (const std::system_error& error) {
            if (attempt == Tries)
                throw;
            Log::Warning("Cannot read {} ({}); trying again", file.string(), error.what());
        }
    }
}

// The journal ----------------------------------------------------------------------------------------------------

std::string JournalText(const Files& files) {
    auto list = nlohmann::ordered_json::array();
    for (const auto& [key, bytes] : files)
        if (bytes)
            list.push_back({{"name", key}, {"size", bytes->size()}, {"hash", Hash(*bytes)}});
        else
            list.push_back({{"name", key}, {"delete", true}});
    const std::string listed = list.dump();
    const nlohmann::ordered_json journal{{"version", JournalVersion}, {"files", list}, {"check", Hash(listed)}};
    return journal.dump() + "\n";
}

struct JournalEntry {
    std::string key;
    std::optional<std::pair<std::uint64_t, std::uint64_t>> sizeAndHash; ///< Nothing for a deletion.
};

struct Journal {
    int version = JournalVersion;
    std::vector<JournalEntry> entries;
};

/// The entries of a whole journal, or why it is torn or damaged.
std::variant<Journal, std::string> ReadJournal(std::string_view text) {
    try {
        const JsonNode root = JsonNode::Parse(text, std::string(JournalName));
        const auto& files = root["files"].Raw();
        Journal journal{root.Get<int>("version")};
        if (journal.version != 1 && journal.version != JournalVersion)
            return fmt::format("it is of version {}", journal.version);
        if (!root["check"].Raw().is_number_unsigned() ||
            root["check"].Raw().get<std::uint64_t>() != HashOf(journal.version, files.dump()))
            return "its check does not match";
        std::set<std::string, std::less<>> named;
        for (const JsonNode& file : root["files"].Items()) {
            const std::string name = file.Get<std::string>("name");
            const auto key = Key(name);
            if (!key)
                return fmt::format("it names \"{}\": {}", Excerpt(name), Refusal(name));
            if (!named.insert(*key).second)
                return fmt::format("it names {} twice", *key);
            if (file.Get<bool>("delete", false)) {
                journal.entries.push_back({*key, std::nullopt});
                continue;
            }
            const auto& size = file["size"].Raw();
            const auto& hash = file["hash"].Raw();
            if (!size.is_number_unsigned() || !hash.is_number_unsigned())
                return fmt::format("its entry for {} has no size or hash", *key);
            journal.entries.push_back({*key, std::pair(size.get<std::uint64_t>(), hash.get<std::uint64_t>())});
        }
        return journal;
    } catch (const std::exception& error) { // Also what the JSON library throws for a value of the wrong kind.
        return std::string(Excerpt(error.what(), 200));
    }
}

// Landing --------------------------------------------------------------------------------------------------------

/// Moves a stored change into place, as far as the disk lets it. Each step is tried twice; what still fails stays
/// in `unfinished`, journalled, and is tried again before any later write and at the next start, unless no try can
/// ever mend it: that step is set aside, and the rest of the change goes on.
void Finish(State& state) {
    Disk& disk = TheDisk();
    for (auto entry = state.unfinished.begin(); entry != state.unfinished.end();) {
        const auto& [key, bytes] = *entry;
        const fs::file_type kind = KindOf(key);
        if (!bytes && kind != fs::file_type::not_found && kind != fs::file_type::regular &&
            kind != fs::file_type::symlink) {
            Log::Error("Cannot delete {}: it is a {}, no file of ours; that step of a stored change is set aside",
                       PathOf(key).string(), kind == fs::file_type::directory ? "folder" : "special file");
            entry = state.unfinished.erase(entry);
            continue;
        }
        const auto step = [&] {
            if (bytes) {
                ClearPlace(state, key);
                disk.Rename(StagedPath(key), PathOf(key));
            } else if (OnDisk(key)) {
                disk.Remove(PathOf(key));
            }
        };
        const char* verb = bytes ? "move into place" : "delete";
        std::error_code failure;
        const bool done = Try(verb, PathOf(key), step, &failure) || Try(verb, PathOf(key), step, &failure);
        if (!done && Lasting(failure)) {
            Log::Error("{} cannot be carried out ({}); that step of a stored change is set aside", PathOf(key).string(),
                       failure.message());
            entry = state.unfinished.erase(entry);
            continue;
        }
        entry = done ? state.unfinished.erase(entry) : std::next(entry);
    }
    if (!state.unfinished.empty()) {
        Log::Warning("A stored change is not all in place yet; it is finished at the next write or start");
        return;
    }
    // The files must be in place for good before the journal goes, and its going must last too.
    state.journalLeft = true;
    if (Try("flush", Folder(), [&] { disk.Flush(Folder()); }) &&
        (!OnDisk(JournalName) || Try("remove", PathOf(JournalName), [&] { disk.Remove(PathOf(JournalName)); })) &&
        Try("flush", Folder(), [&] { disk.Flush(Folder()); }))
        state.journalLeft = false;
}

/// Before anything new is written, what an earlier change left must be done, or a later start could undo the new.
bool Settled(State& state) {
    if (!state.unfinished.empty() || state.journalLeft)
        Finish(state);
    return state.unfinished.empty() && !state.journalLeft && !state.journalHeld;
}

void Undo(State& state, const Files& files) {
    for (const auto& [key, bytes] : files)
        state.undone.Raise(key);
}

void Recover(State& state, bool act);

/// Whether this World may change the folder now; it tries to take it when it does not own it yet.
bool MayChange(State& state) {
    if (state.owner == Ownership::Owned)
        return true;
    if (Own() != Ownership::Owned) {
        state.cause = state.owner == Ownership::ReadOnly ? Cause::ReadOnly : Cause::Other;
        return false;
    }
    return true;
}

std::string_view WhyNot(const State& state) {
    if (state.owner == Ownership::ReadOnly)
        return "the data folder takes no writes";
    if (state.owner == Ownership::Taken)
        return "another game is using the data folder";
    if (state.journalHeld)
        return "an earlier change could not be read, so nothing is saved in this run";
    return "an earlier change is not in place yet";
}

/// One file on its own: the rename alone makes it atomic.
bool LandOne(State& state, std::string_view name, const std::string& key, const std::optional<std::string>& bytes) {
    Disk& disk = TheDisk();
    const fs::path file = PathOf(key);
    bool landed = false;
    const auto failed = [&](const std::system_error& error) {
        Log::Error("Cannot {} {}: {}", bytes ? "write" : "delete", file.string(), Describe(error));
    };
    if (!MayChange(state) || !Settled(state)) {
        Log::Error("Cannot {} {}: {}", bytes ? "write" : "delete", file.string(), WhyNot(state));
    } else if (bytes) {
        const fs::path staged = StagedPath(key);
        try {
            ClearPlaces(state, key);
            disk.Write(staged, *bytes);
            disk.Flush(staged);
            disk.Rename(staged, file);
            disk.Flush(Folder());
            landed = true;
        } catch (const std::system_error& error) {
            failed(error);
            if (KindOf(key + std::string(StagedSuffix)) == fs::file_type::regular)
                Try("remove", staged, [&] { disk.Remove(staged); });
        }
    } else {
        try {
            ClearUnreadable(state, key);
            if (OnDisk(key)) {
                disk.Remove(file);
                disk.Flush(Folder());
            }
            landed = true;
        } catch (const std::system_error& error) {
            failed(error);
        }
    }
    if (!landed) {
        state.failed.Raise(name, state.cause);
        state.undone.Raise(key);
    }
    return landed;
}

/// Several files, through the journal.
bool LandAll(State& state, const Files& files) {
    Disk& disk = TheDisk();
    const fs::path journal = PathOf(JournalName);
    const std::string journalStaged = std::string(JournalName) + std::string(StagedSuffix);
    std::string failing = files.begin()->first;
    std::vector<std::string> staged; ///< What this try wrote, and takes back if it fails.
    bool placed = false;
    try {
        if (!MayChange(state) || !Settled(state))
            throw std::system_error(std::make_error_code(std::errc::device_or_resource_busy),
                                    std::string(WhyNot(state)));
        for (const auto& [key, bytes] : files) {
            failing = key;
            if (!bytes) {
                ClearUnreadable(state, key);
                continue;
            }
            ClearPlaces(state, key);
            staged.push_back(key + std::string(StagedSuffix));
            disk.Write(StagedPath(key), *bytes);
            disk.Flush(StagedPath(key));
        }
        failing = files.begin()->first;
        ClearPlace(state, journalStaged);
        staged.push_back(journalStaged);
        disk.Write(PathOf(journalStaged), JournalText(files));
        disk.Flush(PathOf(journalStaged));
        disk.Rename(PathOf(journalStaged), journal);
        placed = true;
        disk.Flush(Folder());
    } catch (const std::exception& error) {
        const auto* system = dynamic_cast<const std::system_error*>(&error);
        // A refusal because of the folder's owner keeps the cause that MayChange found.
        if (system && (state.owner == Ownership::Owned || system->code() != std::errc::device_or_resource_busy))
            state.cause = CauseOf(system->code());
        else if (!system)
            state.cause = Cause::Other;
        Log::Error("Cannot write {}, so nothing of its change was stored: {}", PathOf(failing).string(), error.what());
        // The journal may be in place but not for good, so the change is not stored. A journal that cannot be taken
        // back now keeps its staged files, lest a start carry out half of it, and goes before anything else is
        // written; a start before that carries it out whole.
        if (placed && !Try("remove", journal, [&] { disk.Remove(journal); }))
            state.journalLeft = true;
        else
            for (const std::string& name : staged) // What is left here now is removed at the next start.
                if (KindOf(name) == fs::file_type::regular)
                    Try("remove", PathOf(name), [&] { disk.Remove(PathOf(name)); });
        state.failed.Raise(failing, state.cause);
        Undo(state, files);
        return false;
    }
    state.unfinished = files;
    Finish(state);
    return true;
}

bool Land(State& state, Files files) {
    if (files.empty())
        return true;
    if (files.size() == 1)
        return LandOne(state, files.begin()->first, files.begin()->first, files.begin()->second);
    return LandAll(state, files);
}

// Start ----------------------------------------------------------------------------------------------------------

/// Reads the journal that a stop left, if any, into `unfinished`. When `act`, this World owns the folder: it carries
/// the change out, drops a damaged journal, and removes what interrupted writes left.
void Recover(State& state, bool act) {
    Disk& disk = TheDisk();
    const fs::path journal = PathOf(JournalName);
    state.unfinished.clear();
    state.journalHeld = false;
    const auto setAside = [&](std::string_view why) {
        if (!act)
            return;
        if (KindOf(JournalName) == fs::file_type::regular) {
            Log::Warning("{} is torn or damaged ({}); the change it began is dropped", journal.string(), why);
            Try("remove", journal, [&] { disk.Remove(journal); });
            return;
        }
        const std::string aside = UnusedAsideName(state, JournalName);
        Log::Warning("{} is torn or damaged ({}); the change it began is dropped, and it is kept as {}",
                     journal.string(), why, aside);
        Try("move aside", journal, [&] { disk.Rename(journal, PathOf(aside)); });
    };
    if (OnDisk(JournalName)) {
        std::optional<std::string> text;
        try {
            text = ReadTrying(journal);
        } catch (const Disk::Damaged& error) {
            setAside(error.what());
        } catch (const std::system_error& error) {
            Log::Error("Cannot read {}: {}; it is kept for the next start, and nothing is saved in this run",
                       journal.string(), error.what());
            state.journalHeld = true;
            state.unreadable.Raise(JournalName);
            return;
        }
        if (text) {
            const auto read = ReadJournal(*text);
            if (const auto* why = std::get_if<std::string>(&read)) {
                setAside(*why);
            } else if (const auto* journalRead = std::get_if<Journal>(&read)) {
                const Journal& found = *journalRead;
                for (const auto& [key, sizeAndHash] : found.entries) {
                    if (!sizeAndHash) {
                        state.unfinished[key] = std::nullopt;
                        continue;
                    }
                    const std::string staged = key + std::string(StagedSuffix);
                    if (!OnDisk(staged))
                        continue; // Moved into place already.
                    try {
                        std::string bytes = ReadTrying(StagedPath(key));
                        if (bytes.size() == sizeAndHash->first && HashOf(found.version, bytes) == sizeAndHash->second)
                            state.unfinished[key] = std::move(bytes);
                        else
                            Log::Warning("{} does not match its journal and is dropped", StagedPath(key).string());
                    } catch (const Disk::Damaged& error) {
                        Log::Warning("{} is dropped: {}", StagedPath(key).string(), error.what());
                    } catch (const std::system_error& error) {
                        // Half of a stored change must not land: all of it waits for a start that can read it.
                        Log::Error("Cannot read {}: {}; the change it belongs to is kept for the next start, and "
                                   "nothing is saved in this run",
                                   StagedPath(key).string(), error.what());
                        state.unfinished.clear();
                        state.journalHeld = true;
                        state.unreadable.Raise(JournalName);
                        return;
                    }
                }
                if (act) {
                    Log::Info("Finishing a change of {} files that was interrupted", found.entries.size());
                    state.journalLeft = true; // Even with nothing left to move, the journal must go.
                    Finish(state);
                }
            }
        }
    }
    if (!act)
        return;

    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(Folder(), ignored)) {
        const std::string name = entry.path().filename().string();
        if (!name.ends_with(StagedSuffix) ||
            state.unfinished.contains(name.substr(0, name.size() - StagedSuffix.size())))
            continue;
        const fs::file_type kind = KindOf(name);
        if (kind == fs::file_type::regular || kind == fs::file_type::symlink) {
            Try("remove", entry.path(), [&] { disk.Remove(entry.path()); });
        } else {
            const std::string aside = UnusedAsideName(state, name);
            Log::Warning("{} is no file of ours; it is kept as {}", entry.path().string(), aside);
            Try("move aside", entry.path(), [&] { disk.Rename(entry.path(), PathOf(aside)); });
        }
    }
}

/// Takes the lock on "storage.lock": exclusive where the folder takes writes, shared where it does not, so that no
/// game that could write comes in while this one reads. A read-only folder without a lock file is read unlocked.
Ownership Claim(State& state) {
    if (Folder().empty())
        return Ownership::Taken; // There is no folder to change.
    const fs::path file = PathOf(LockName);
    std::error_code ignored;
    if (!fs::exists(Folder(), ignored))
        fs::create_directories(Folder(), ignored);
    const bool writable = ::access(Folder().c_str(), W_OK) == 0;
    if (state.lock < 0) {
        for (int attempt = 0; attempt < 2 && state.lock < 0; ++attempt) {
            state.lock = ::open(file.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
            if (state.lock >= 0 || !writable || attempt > 0)
                break;
            const std::error_code error(errno, std::generic_category());
            const fs::file_type kind = KindOf(LockName);
            if (kind == fs::file_type::not_found || kind == fs::file_type::regular)
                break;
            // A link, a folder or a FIFO in its place is moved aside, so that it cannot stand for a lock.
            const std::string aside = UnusedAsideName(state, LockName);
            Log::Warning("{} is no lock file ({}); it is kept as {}", file.string(), error.message(), aside);
            Try("move aside", file, [&] { TheDisk().Rename(file, PathOf(aside)); });
        }
        if (state.lock < 0) {
            if (!writable)
                return Ownership::ReadOnly;
            Log::Error("Cannot lock the data folder {}: {}", Folder().string(), std::strerror(errno));
            return Ownership::Taken;
        }
    }
    if (::flock(state.lock, (writable ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
        const int error = errno;
        if (error != EWOULDBLOCK)
            Log::Error("Cannot lock the data folder {}: {}", Folder().string(), std::strerror(error));
        if (state.owner != Ownership::ReadOnly) { // A shared lock held before stays.
            ::close(std::exchange(state.lock, -1));
            return Ownership::Taken;
        }
        return Ownership::ReadOnly;
    }
    return writable ? Ownership::Owned : Ownership::ReadOnly;
}

State& Started() {
    State& state = World::Current().Slot<State>();
    if (!state.started) {
        state.started = true;
        state.owner = Claim(state);
        if (state.owner != Ownership::Taken) // Another game's change is that game's to finish.
            Recover(state, state.owner == Ownership::Owned);
    }
    return state;
}

/// What the open change, or a stored one not yet in place, says of the file, if it says anything.
const std::optional<std::string>* Overlay(const State& state, std::string_view key) {
    if (const auto found = state.pending.find(key); found != state.pending.end())
        return &found->second;
    if (const auto found = state.unfinished.find(key); found != state.unfinished.end())
        return &found->second;
    return nullptr;
}

} // namespace

const fs::path& Folder() {
    return World::Current().Settings().dataFolder;
}

Ownership Own() {
    State& state = Started();
    if (state.owner == Ownership::Owned)
        return state.owner;
    const Ownership was = state.owner;
    state.owner = Claim(state);
    if (state.owner == Ownership::Owned)
        Recover(state, true); // What it read before may have changed while it was not the owner.
    else if (was == Ownership::Taken && state.owner == Ownership::ReadOnly)
        Recover(state, false);
    return state.owner;
}

bool Exists(std::string_view name) {
    const State& state = Started();
    const auto key = Key(name);
    if (!key)
        return false;
    if (const auto* overlay = Overlay(state, *key))
        return overlay->has_value();
    return state.held.contains(*key) || OnDisk(*key);
}

std::optional<std::string> Read(std::string_view name) {
    State& state = Started();
    const auto key = Key(name);
    if (!key || !Exists(name))
        return std::nullopt;
    if (const auto* overlay = Overlay(state, *key))
        return *overlay;
    if (state.held.contains(*key))
        return std::nullopt;
    try {
        return ReadTrying(PathOf(*key));
    } catch (const Disk::Damaged& error) {
        const std::string aside = UnusedAsideName(state, *key);
        // Only the folder's owner moves anything.
        const bool moved = state.owner == Ownership::Owned &&
                           Try("move aside", PathOf(*key), [&] { TheDisk().Rename(PathOf(*key), PathOf(aside)); });
        Log::Error("Cannot read {}: {}; {}", PathOf(*key).string(), Describe(error),
                   moved ? "it is kept as " + aside : "it stays, and is moved aside before it is replaced");
        if (!moved)
            state.unmoved.insert(*key);
        return std::nullopt;
    } catch (const std::system_error& error) {
        Log::Error("Cannot read {}: {}; it is kept as it is, and nothing replaces it in this run",
                   PathOf(*key).string(), error.what());
        if (state.held.insert(*key).second)
            state.unreadable.Raise(*key);
        return std::nullopt;
    }
}

bool Write(std::string_view name, std::string_view bytes) {
    State& state = Started();
    const auto key = Key(name);
    if (!key) {
        Log::Error("Cannot write \"{}\": {}", Excerpt(name), Refusal(name));
        if (state.openChanges > 0)
            state.refused = std::string(name);
        return false;
    }
    if (state.openChanges > 0) {
        state.pending[*key] = std::string(bytes);
        return true;
    }
    return LandOne(state, name, *key, std::string(bytes));
}

bool Append(std::string_view name, std::string_view bytes) {
    State& state = Started();
    const auto key = Key(name);
    if (!key) {
        Log::Error("Cannot append to \"{}\": {}", Excerpt(name), Refusal(name));
        return false;
    }
    if (!MayChange(state)) {
        Log::Error("Cannot append to {}: {}", PathOf(*key).string(), WhyNot(state));
        return false;
    }
    return Try("append to", PathOf(*key), [&] {
        ClearPlace(state, *key);
        TheDisk().Append(PathOf(*key), bytes);
    });
}

bool Delete(std::string_view name) {
    State& state = Started();
    const auto key = Key(name);
    if (!key) {
        Log::Error("Cannot delete \"{}\": {}", Excerpt(name), Refusal(name));
        if (state.openChanges > 0)
            state.refused = std::string(name);
        return false;
    }
    if (!Exists(name) && !state.unmoved.contains(*key))
        return true;
    if (state.openChanges > 0) {
        state.pending[*key] = std::nullopt;
        return true;
    }
    return LandOne(state, name, *key, std::nullopt);
}

std::optional<std::string> KeepAside(std::string_view name, std::string_view bytes) {
    State& state = Started();
    const auto key = Key(name);
    if (!key) {
        Log::Error("Cannot keep \"{}\" aside: {}", Excerpt(name), Refusal(name));
        return std::nullopt;
    }
    // On its own, whether or not a change is open: the copy must be safe before anything replaces the file.
    std::string aside = UnusedAsideName(state, *key);
    if (!LandOne(state, aside, aside, std::string(bytes)))
        return std::nullopt;
    return aside;
}

std::vector<std::string> List() {
    const State& state = Started();
    std::set<std::string> names;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(Folder(), ignored)) {
        const std::string name = entry.path().filename().string();
        if (entry.symlink_status(ignored).type() == fs::file_type::regular && !Reserved(name))
            names.insert(name);
    }
    for (const Files* overlay : {&state.unfinished, &state.pending})
        for (const auto& [key, bytes] : *overlay)
            if (bytes)
                names.insert(key);
            else
                names.erase(key);
    return {names.begin(), names.end()};
}

Change::Change() {
    ++Started().openChanges;
}

Change::~Change() {
    Commit();
}

bool Change::Commit() {
    State& state = Started();
    if (!open)
        return !state.refused;
    open = false;
    if (--state.openChanges > 0)
        return !state.refused;
    if (state.refused) {
        Log::Error("A change is dropped whole, since it could not take \"{}\"", Excerpt(*state.refused));
        const std::string refused = *std::exchange(state.refused, std::nullopt);
        const Files dropped = std::exchange(state.pending, {});
        state.failed.Raise(refused, Cause::Other);
        Undo(state, dropped);
        return false;
    }
    return Land(state, std::exchange(state.pending, {}));
}

bool Held(std::string_view name) {
    const auto key = Key(name);
    return key && Started().held.contains(*key);
}

void Hold(std::string_view name) {
    if (const auto key = Key(name))
        Started().held.insert(*key);
}

Event<std::string_view, Cause>& Failed() {
    return Started().failed;
}

Event<std::string_view>& Unreadable() {
    return Started().unreadable;
}

Event<std::string_view>& Undone() {
    return Started().undone;
}

} // namespace gloomers::Storage
