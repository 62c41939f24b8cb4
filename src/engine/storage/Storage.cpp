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

// Every operation goes through the World's Disk, which holds the data folder open for the run.
//
// How a change of several files lands: each file is made new beside its place as "<name>.tmp" and flushed, and so is
// the journal that names them, with each one's size and hash, as "storage.journal.tmp"; the folder is flushed, so that
// every staged file's entry lasts; then the journal replaces "storage.journal" in one rename, and the folder is flushed
// again. From that moment the change counts as stored. The staged files are renamed into place, deleted files removed,
// the folder flushed, the journal removed, and the folder flushed again. A single file is made beside its place,
// flushed, renamed into place, and the folder flushed. Every other rename, such as a move aside, is followed by a
// flush of the folder too.
//
// At the first use of Storage in a World that owns its folder, a whole journal is carried out again, and a torn or
// damaged one is dropped; any "*.tmp" left over is removed. Each of its files must be there to be carried out: its
// staged copy, or the file itself already in its place, as the journal describes it. A journal that cannot be carried
// out whole is set aside whole. An entry that can never be carried out once checked (a folder where its file should
// be) is set aside, and the rest goes on.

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

    Event<std::string_view, Cause> failed;
    Event<std::string_view> undone;
    Event<std::string_view> unreadable;
    Cause cause = Cause::Other; ///< What the last failure that was seen came from.
    bool started = false;
    Ownership owner = Ownership::Taken;
    Disk::Descriptor exclusive; ///< "storage.lock" with this World's exclusive lock on it, let go when it ends.
    Disk::Descriptor shared;    ///< Or with a shared one, where the folder takes no writes.
    std::string lockFailure;    ///< Why the lock could not be taken, when it failed for another cause than a game.
    int openChanges = 0;
    Files pending;                              ///< What the open change has written so far.
    std::optional<std::string> refused;         ///< A file that the open change could not take, which dooms it.
    Files unfinished;                           ///< A stored change, journalled but not yet all in place.
    bool journalLeft = false;                   ///< A finished change's journal that could not be removed.
    bool journalHeld = false;                   ///< A journal that could not be read: nothing is written this run.
    std::set<std::string, std::less<>> unmoved; ///< Damaged files that could not be moved aside yet.
    std::set<std::string, std::less<>> held;    ///< Files that could not be read in this run: see Held.
};

/// The World's disk, with the data folder open. A failure to open it is a failure of the operation that asked.
Disk& TheDisk() {
    Disk& disk = World::Current().Slot<Disk>();
    if (!disk.IsOpen())
        disk.Open(World::Current().Settings().dataFolder);
    return disk;
}

bool HasFolder() {
    return !World::Current().Settings().dataFolder.empty();
}

bool Reserved(std::string_view key) {
    return key == JournalName || key == LockName || key.ends_with(StagedSuffix);
}

/// The plain file name that `name` stands for, or nothing when it is none that the game may use.
std::optional<std::string> Key(std::string_view name) {
    if (name.find('\0') != std::string_view::npos)
        return std::nullopt;
    const fs::path relative = fs::path(name).relative_path().lexically_normal();
    std::string key = relative.generic_string();
    if (key.empty() || key == "." || key == ".." || key.find('/') != std::string::npos || Reserved(key))
        return std::nullopt;
    return key;
}

/// A name that Key refused, for the log: an excerpt, with each NUL in it shown as "?", so that the log stays text.
std::string Shown(std::string_view name) {
    std::string shown = Excerpt(name);
    std::ranges::replace(shown, '\0', '?');
    return shown;
}

/// Why Key refused `name`, for the log.
std::string_view Refusal(std::string_view name) {
    if (name.find('\0') != std::string_view::npos)
        return "the name holds a NUL";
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

std::string StagedName(std::string_view key) {
    return std::string(key) + std::string(StagedSuffix);
}

using Kind = Disk::Kind;

/// What is in a name's place, without following a link. Throws when the disk cannot tell: that is no "nothing".
/// A World without a data folder has nothing in it.
Disk::Status StatusOf(std::string_view key) {
    if (!HasFolder())
        return {};
    return TheDisk().StatusOf(key);
}

Kind KindOf(std::string_view key) {
    return StatusOf(key).kind;
}

bool OnDisk(std::string_view key) {
    return KindOf(key) != Kind::None;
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

/// Renames a file to a new name beside it, for good: the folder is flushed after it. Returns the new name.
std::string MoveAside(State& state, std::string_view key) {
    std::string aside = UnusedAsideName(state, key);
    Disk& disk = TheDisk();
    disk.Rename(key, aside);
    disk.Flush({});
    return aside;
}

/// Before a file is replaced or deleted: a damaged one that is still in its place is moved aside first, and one that
/// could not be read in this run is left alone, which fails the write.
void ClearUnreadable(State& state, std::string_view key) {
    if (state.held.contains(key) || state.journalHeld)
        throw std::system_error(std::make_error_code(std::errc::device_or_resource_busy),
                                "it could not be read in this run, so it is kept as it is");
    const auto found = state.unmoved.find(key);
    if (found == state.unmoved.end())
        return;
    if (OnDisk(key))
        MoveAside(state, key);
    state.unmoved.erase(found);
}

/// What is in a file's place must be a regular file or nothing: a folder, a FIFO or a link there is no file of ours,
/// which is damage, and is moved aside before anything takes its place. A file that is added to in place must also
/// be its one name: another link to it may lie outside the folder.
void ClearPlace(State& state, std::string_view name, bool addedTo = false) {
    const Disk::Status status = StatusOf(name);
    if (status.kind == Kind::None || (status.kind == Kind::Regular && (!addedTo || status.links == 1)))
        return;
    const std::string aside = MoveAside(state, name);
    Log::Warning("{} is no file of ours; it is kept as {}", PathOf(name).string(), aside);
}

/// A staged name is made new for each write: what is there is a leftover, removed, or no file of ours, moved aside.
void ClearStaged(State& state, std::string_view staged) {
    ClearPlace(state, staged);
    if (OnDisk(staged))
        TheDisk().Remove(staged);
}

/// Before `key` is written: its place and its staged name are made free for it.
void ClearPlaces(State& state, std::string_view key) {
    ClearUnreadable(state, key);
    ClearPlace(state, key);
    ClearStaged(state, StagedName(key));
}

/// Runs a disk operation that only reads, trying again after a failure that may pass. Proven damage (Disk::Damaged) is
/// not tried again.
template <class Operation>
auto Trying(std::string_view what, Operation operation) {
    constexpr int Tries = 3;
    for (int attempt = 1;; ++attempt) {
        try {
            return operation();
        } catch (const Disk::Damaged&) {
            throw;
        } catch (const std::system_error& error) {
            if (attempt == Tries)
                throw;
            Log::Warning("Cannot {} ({}); trying again", what, error.what());
        }
    }
}

std::string ReadTrying(std::string_view key) {
    return Trying(fmt::format("read {}", PathOf(key).string()), [&] { return TheDisk().Read(key); });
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
                return fmt::format("it names \"{}\": {}", Shown(name), Refusal(name));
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
        std::optional<Kind> kind;
        const auto step = [&] {
            kind = KindOf(key);
            if (!bytes && kind != Kind::None && kind != Kind::Regular && kind != Kind::Link)
                return;
            if (bytes) {
                ClearPlace(state, key);
                disk.Rename(StagedName(key), key);
            } else if (kind != Kind::None) {
                disk.Remove(key);
            }
        };
        const char* verb = bytes ? "move into place" : "delete";
        std::error_code failure;
        const bool done = Try(verb, PathOf(key), step, &failure) || Try(verb, PathOf(key), step, &failure);
        if (done && !bytes && kind != Kind::None && kind != Kind::Regular && kind != Kind::Link) {
            Log::Error("Cannot delete {}: it is a {}, no file of ours; that step of a stored change is set aside",
                       PathOf(key).string(), kind == Kind::Folder ? "folder" : "special file");
            entry = state.unfinished.erase(entry);
            continue;
        }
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
    const auto removeJournal = [&] {
        if (OnDisk(JournalName))
            disk.Remove(JournalName);
    };
    if (Try("flush", Folder(), [&] { disk.Flush({}); }) && Try("remove", PathOf(JournalName), removeJournal) &&
        Try("flush", Folder(), [&] { disk.Flush({}); }))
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
        state.cause = state.owner == Ownership::ReadOnly && state.lockFailure.empty() ? Cause::ReadOnly : Cause::Other;
        return false;
    }
    return true;
}

std::string WhyNot(const State& state) {
    if (state.owner == Ownership::ReadOnly)
        return "the data folder takes no writes";
    if (state.owner == Ownership::Taken)
        return "another game is using the data folder";
    if (state.owner == Ownership::Unlocked)
        return fmt::format("the data folder's lock could not be taken: {}", state.lockFailure);
    if (state.journalHeld)
        return "an earlier change could not be read, so nothing is saved in this run";
    return "an earlier change is not in place yet";
}

/// One file on its own: the rename alone makes it atomic.
bool LandOne(State& state, std::string_view name, const std::string& key, const std::optional<std::string>& bytes,
             std::uintmax_t mostBytes = Disk::MostBytes) {
    const fs::path file = PathOf(key);
    bool landed = false;
    const auto failed = [&](const std::system_error& error) {
        Log::Error("Cannot {} {}: {}", bytes ? "write" : "delete", file.string(), Describe(error));
    };
    if (!MayChange(state) || !Settled(state)) {
        Log::Error("Cannot {} {}: {}", bytes ? "write" : "delete", file.string(), WhyNot(state));
    } else if (bytes) {
        const std::string staged = StagedName(key);
        bool made = false;
        try {
            Disk& disk = TheDisk();
            ClearPlaces(state, key);
            made = true;
            disk.Write(staged, *bytes, mostBytes);
            disk.Flush(staged);
            disk.Rename(staged, key);
            disk.Flush({});
            landed = true;
        } catch (const std::system_error& error) {
            failed(error);
            if (made)
                Try("remove", PathOf(staged), [&] {
                    if (KindOf(staged) == Kind::Regular)
                        TheDisk().Remove(staged);
                });
        }
    } else {
        try {
            ClearUnreadable(state, key);
            if (OnDisk(key)) {
                Disk& disk = TheDisk();
                disk.Remove(key);
                disk.Flush({});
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
    const std::string journalStaged = StagedName(JournalName);
    std::string failing = files.begin()->first;
    std::vector<std::string> staged; ///< What this try made, and takes back if it fails.
    bool placed = false;
    try {
        if (!MayChange(state) || !Settled(state))
            throw std::system_error(std::make_error_code(std::errc::device_or_resource_busy), WhyNot(state));
        Disk& disk = TheDisk();
        for (const auto& [key, bytes] : files) {
            failing = key;
            if (!bytes) {
                ClearUnreadable(state, key);
                continue;
            }
            ClearPlaces(state, key);
            staged.push_back(StagedName(key));
            disk.Write(staged.back(), *bytes);
            disk.Flush(staged.back());
        }
        failing = files.begin()->first;
        ClearStaged(state, journalStaged);
        staged.push_back(journalStaged);
        disk.Write(journalStaged, JournalText(files));
        disk.Flush(journalStaged);
        // Every staged file's entry must last before the journal that names it does.
        disk.Flush({});
        disk.Rename(journalStaged, JournalName);
        placed = true;
        disk.Flush({});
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
        const fs::path journal = PathOf(JournalName);
        if (placed && !Try("remove", journal, [&] {
                TheDisk().Remove(JournalName);
                TheDisk().Flush({});
            }))
            state.journalLeft = true;
        else
            for (const std::string& name : staged) // What is left here now is removed at the next start.
                Try("remove", PathOf(name), [&] {
                    if (KindOf(name) == Kind::Regular)
                        TheDisk().Remove(name);
                });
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
/// the change out, drops a damaged journal or one that cannot be carried out whole, and removes what interrupted
/// writes left.
void Recover(State& state, bool act) {
    const std::string journal = PathOf(JournalName).string();
    state.unfinished.clear();
    state.journalHeld = false;
    // What cannot be read now may be read at the next start: all of the change waits for it, and nothing is saved.
    const auto hold = [&](std::string_view what, const std::system_error& error) {
        Log::Error("Cannot read {}: {}; the change it belongs to is kept for the next start, and nothing is saved in "
                   "this run",
                   what, error.what());
        state.unfinished.clear();
        state.journalHeld = true;
        state.unreadable.Raise(JournalName);
    };
    const auto drop = [&](std::string_view why) {
        state.unfinished.clear();
        if (!act)
            return;
        Try("set aside", journal, [&] {
            if (KindOf(JournalName) == Kind::Regular) {
                Log::Warning("{} is torn or damaged ({}); the change it began is dropped", journal, why);
                TheDisk().Remove(JournalName);
                TheDisk().Flush({});
                return;
            }
            const std::string aside = MoveAside(state, JournalName);
            Log::Warning("{} is torn or damaged ({}); the change it began is dropped, and it is kept as {}", journal,
                         why, aside);
        });
    };

    Kind journalKind = Kind::None;
    try {
        journalKind = Trying("read the status of " + journal, [&] { return KindOf(JournalName); });
    } catch (const std::system_error& error) {
        hold(journal, error);
        return;
    }
    if (journalKind != Kind::None) {
        std::optional<std::string> text;
        try {
            text = ReadTrying(JournalName);
        } catch (const Disk::Damaged& error) {
            drop(error.what());
        } catch (const std::system_error& error) {
            hold(journal, error);
            return;
        }
        const auto read = text ? ReadJournal(*text) : std::variant<Journal, std::string>();
        if (const auto* why = std::get_if<std::string>(&read); text && why) {
            drop(*why);
        } else if (const auto* found = std::get_if<Journal>(&read); text && found) {
            // Each file must be there as the journal says: staged, or moved into place already.
            std::optional<std::string> broken;
            for (const auto& [key, sizeAndHash] : found->entries) {
                if (!sizeAndHash) {
                    state.unfinished[key] = std::nullopt;
                    continue;
                }
                const std::string staged = StagedName(key);
                std::string source = staged;
                try {
                    if (Trying("read the status of " + PathOf(staged).string(), [&] { return !OnDisk(staged); }))
                        source = key;
                    if (source == key &&
                        !Trying("read the status of " + PathOf(key).string(), [&] { return OnDisk(key); })) {
                        broken = fmt::format("neither {} nor its staged copy is there", key);
                        break;
                    }
                    std::string bytes = ReadTrying(source);
                    if (bytes.size() != sizeAndHash->first || HashOf(found->version, bytes) != sizeAndHash->second) {
                        broken = fmt::format("{} does not match it", source);
                        break;
                    }
                    if (source == staged)
                        state.unfinished[key] = std::move(bytes);
                } catch (const Disk::Damaged& error) {
                    broken = fmt::format("{}: {}", source, error.what());
                    break;
                } catch (const std::system_error& error) {
                    hold(PathOf(source).string(), error);
                    return;
                }
            }
            if (broken) {
                drop(fmt::format("it cannot be carried out whole: {}", *broken));
            } else if (act) {
                Log::Info("Finishing a change of {} files that was interrupted", found->entries.size());
                state.journalLeft = true; // Even with nothing left to move, the journal must go.
                Finish(state);
            }
        }
    }
    if (!act)
        return;

    std::vector<std::string> names;
    try {
        names = Trying("list " + Folder().string(), [] { return TheDisk().List({}); });
    } catch (const std::system_error& error) {
        Log::Error("Cannot list the data folder {}: {}; what stopped writes left in it stays until the next start",
                   Folder().string(), error.what());
        return;
    }
    for (const std::string& name : names) {
        if (!name.ends_with(StagedSuffix) ||
            state.unfinished.contains(name.substr(0, name.size() - StagedSuffix.size())))
            continue;
        Try("remove", PathOf(name), [&] {
            const Kind kind = KindOf(name);
            if (kind == Kind::Regular || kind == Kind::Link) {
                TheDisk().Remove(name);
            } else if (kind != Kind::None) {
                const std::string aside = MoveAside(state, name);
                Log::Warning("{} is no file of ours; it is kept as {}", PathOf(name).string(), aside);
            }
        });
    }
}

/// The lock file, opened through the disk. A link, a folder or a FIFO in its place is moved aside, so that it cannot
/// stand for a lock.
Disk::Descriptor OpenLockFile(State& state, bool writable) {
    Disk& disk = TheDisk();
    try {
        return Trying("open " + PathOf(LockName).string(), [&] { return disk.OpenLock(LockName); });
    } catch (const std::system_error& error) {
        const Kind kind = KindOf(LockName);
        if (!writable || kind == Kind::None || kind == Kind::Regular)
            throw;
        const std::string aside = MoveAside(state, LockName);
        Log::Warning("{} is no lock file ({}); it is kept as {}", PathOf(LockName).string(), error.what(), aside);
        return disk.OpenLock(LockName);
    }
}

bool TryLock(const Disk::Descriptor& lock, bool exclusive) {
    return Trying("lock " + Folder().string(), [&] { return TheDisk().TryLock(lock, exclusive); });
}

/// Takes the lock on "storage.lock": exclusive where the folder takes writes, shared where it does not, so that no
/// game that could write comes in while this one reads. A read-only folder without a lock file is read unlocked. A
/// lock that fails for another cause than another game is no lock: the folder is read, and nothing is changed.
Ownership Claim(State& state) {
    if (!HasFolder()) {
        state.lockFailure = "this World has no data folder";
        return Ownership::Unlocked;
    }
    try {
        Disk& disk = TheDisk();
        if (state.exclusive)
            return Ownership::Owned;
        if (disk.TakesWrites()) {
            // Tried on a descriptor of its own, so that a shared lock held stays held if it fails.
            Disk::Descriptor exclusive = OpenLockFile(state, true);
            if (TryLock(exclusive, true)) {
                state.exclusive = std::move(exclusive);
                state.shared = {};
                return Ownership::Owned;
            }
            if (!state.shared)
                return Ownership::Taken;
            // This World's own shared lock stands in the way too: it is let go for the try alone, and taken back
            // at once when the try fails, so that it is never lost unseen.
            disk.Unlock(state.shared);
            bool took = false;
            try {
                took = TryLock(exclusive, true);
            } catch (const std::system_error&) {
                if (!TryLock(state.shared, false))
                    state.shared = {};
                throw;
            }
            if (took) {
                state.exclusive = std::move(exclusive);
                state.shared = {};
                return Ownership::Owned;
            }
            if (TryLock(state.shared, false))
                return Ownership::ReadOnly;
            state.shared = {};
            Log::Warning("Another game took the data folder {}", Folder().string());
            return Ownership::Taken;
        }
        if (state.shared)
            return Ownership::ReadOnly;
        Disk::Descriptor shared;
        try {
            shared = OpenLockFile(state, false);
        } catch (const std::system_error&) {
            if (KindOf(LockName) == Kind::None)
                return Ownership::ReadOnly; // No game that could write has been here to make it.
            throw;
        }
        if (!TryLock(shared, false))
            return Ownership::Taken;
        state.shared = std::move(shared);
        return Ownership::ReadOnly;
    } catch (const std::system_error& error) {
        state.lockFailure = error.what();
        Log::Error("Cannot lock the data folder {}: {}; what it holds is read, and nothing is saved in this run",
                   Folder().string(), error.what());
        return state.shared ? Ownership::ReadOnly : Ownership::Unlocked;
    }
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

/// Holds a file that is there, or may be, but could not be read, for the rest of the run.
void HoldUnread(State& state, const std::string& key) {
    if (state.held.insert(key).second)
        state.unreadable.Raise(key);
}

bool Exists(std::string_view name) {
    State& state = Started();
    const auto key = Key(name);
    if (!key)
        return false;
    if (const auto* overlay = Overlay(state, *key))
        return overlay->has_value();
    if (state.held.contains(*key))
        return true;
    const std::string file = PathOf(*key).string();
    try {
        return Trying("read the status of " + file, [&] { return OnDisk(*key); });
    } catch (const std::system_error& error) {
        // Whether it is there is unknown, so it may be: nothing takes its place in this run.
        Log::Error("Cannot read the status of {}: {}; it is kept as it is, and nothing replaces it in this run", file,
                   error.what());
        HoldUnread(state, *key);
        return true;
    }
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
        return ReadTrying(*key);
    } catch (const Disk::Damaged& error) {
        const std::string why = Describe(error);
        std::string aside;
        // Only the folder's owner moves anything.
        const bool moved =
            state.owner == Ownership::Owned && Try("move aside", PathOf(*key), [&] { aside = MoveAside(state, *key); });
        Log::Error("Cannot read {}: {}; {}", PathOf(*key).string(), why,
                   moved ? "it is kept as " + aside : "it stays, and is moved aside before it is replaced");
        if (!moved)
            state.unmoved.insert(*key);
        return std::nullopt;
    } catch (const std::system_error& error) {
        Log::Error("Cannot read {}: {}; it is kept as it is, and nothing replaces it in this run",
                   PathOf(*key).string(), error.what());
        HoldUnread(state, *key);
        return std::nullopt;
    }
}

bool Write(std::string_view name, std::string_view bytes, std::uintmax_t mostBytes) {
    State& state = Started();
    const auto key = Key(name);
    // A change lands its files at the bound of those that are read back.
    const std::uintmax_t bound = state.openChanges > 0 ? std::min(mostBytes, Disk::MostBytes) : mostBytes;
    if (!key || bytes.size() > bound) {
        if (key)
            Log::Error("Cannot write {}: its {} bytes are more than the {} that {}", PathOf(*key).string(),
                       bytes.size(), bound, bound == Disk::MostBytes ? "are read back" : "it may hold");
        else
            Log::Error("Cannot write \"{}\": {}", Shown(name), Refusal(name));
        if (state.openChanges > 0)
            state.refused = std::string(name);
        else if (key)
            state.failed.Raise(name, Cause::Other);
        return false;
    }
    if (state.openChanges > 0) {
        state.pending[*key] = std::string(bytes);
        return true;
    }
    return LandOne(state, name, *key, std::string(bytes), mostBytes);
}

bool Append(std::string_view name, std::string_view bytes) {
    State& state = Started();
    const auto key = Key(name);
    if (!key) {
        Log::Error("Cannot append to \"{}\": {}", Shown(name), Refusal(name));
        return false;
    }
    if (!MayChange(state)) {
        Log::Error("Cannot append to {}: {}", PathOf(*key).string(), WhyNot(state));
        return false;
    }
    if (state.held.contains(*key) || state.unmoved.contains(*key)) {
        Log::Error("Cannot append to {}: it could not be read in this run, so it is kept as it is",
                   PathOf(*key).string());
        return false;
    }
    return Try("append to", PathOf(*key), [&] {
        ClearPlace(state, *key, true);
        try {
            TheDisk().Append(*key, bytes);
        } catch (const Disk::Damaged& error) { // It took the place since.
            const std::string aside = MoveAside(state, *key);
            Log::Warning("{}: {}; it is kept as {}", PathOf(*key).string(), error.what(), aside);
            TheDisk().Append(*key, bytes);
        }
    });
}

bool Delete(std::string_view name) {
    State& state = Started();
    const auto key = Key(name);
    if (!key) {
        Log::Error("Cannot delete \"{}\": {}", Shown(name), Refusal(name));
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
        Log::Error("Cannot keep \"{}\" aside: {}", Shown(name), Refusal(name));
        return std::nullopt;
    }
    // On its own, whether or not a change is open: the copy must be safe before anything replaces the file.
    std::string aside;
    if (!Try("keep a copy of", PathOf(*key), [&] { aside = UnusedAsideName(state, *key); }) ||
        !LandOne(state, aside, aside, std::string(bytes)))
        return std::nullopt;
    return aside;
}

std::vector<std::string> List() {
    const State& state = Started();
    std::set<std::string> names;
    if (HasFolder()) {
        try {
            for (std::string& name : Trying("list " + Folder().string(), [] { return TheDisk().List({}); }))
                if (!Reserved(name) && Trying("read the status of " + PathOf(name).string(),
                                              [&] { return KindOf(name) == Kind::Regular; }))
                    names.insert(std::move(name));
        } catch (const std::system_error& error) {
            Log::Error("Cannot list the data folder {}: {}", Folder().string(), error.what());
        }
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
    const State& state = Started();
    return key && state.held.contains(*key);
}

bool HeldChange() {
    return Started().journalHeld;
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
