#include "engine/storage/Storage.h"

#include "engine/core/JsonNode.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/storage/Disk.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <set>
#include <system_error>

// How a change of several files lands: each file is written beside its place as "<name>.tmp" and flushed; then a
// journal that names them, with each one's size and hash, replaces "storage.journal" in one rename, and the folder
// is flushed. From that moment the change counts as stored. The staged files are renamed into place, deleted files
// removed, the folder flushed, and the journal removed.
//
// At the first use of Storage in a World, a whole journal is carried out again (a staged file that is gone was moved
// already) and a torn or damaged one is dropped; any "*.tmp" left over is removed.

namespace gloomers::Storage {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view JournalName = "storage.journal";
constexpr std::string_view StagedSuffix = ".tmp";
constexpr int JournalVersion = 1;

/// New bytes for each file of a change, or nothing for a deletion. Keyed by the name relative to the data folder.
using Files = std::map<std::string, std::optional<std::string>, std::less<>>;

struct State {
    Event<std::string_view, Cause> failed;
    Event<std::string_view> undone;
    Event<std::string_view> unreadable;
    Cause cause = Cause::Other; ///< What the last failure that was seen came from.
    bool started = false;
    int openChanges = 0;
    Files pending;                              ///< What the open change has written so far.
    std::optional<std::string> refused;         ///< A file that the open change could not take, which dooms it.
    Files unfinished;                           ///< A stored change, journalled but not yet all in place.
    bool journalLeft = false;                   ///< A finished change's journal that could not be removed.
    std::set<std::string, std::less<>> unmoved; ///< Damaged files that could not be moved aside yet.
    std::set<std::string, std::less<>> held;    ///< Files that could not be read in this run: see Held.
};

Disk& TheDisk() {
    return World::Current().Slot<Disk>();
}

std::optional<std::string> Key(std::string_view name) {
    const fs::path relative = fs::path(name).relative_path().lexically_normal();
    if (relative.empty() || *relative.begin() == ".." || relative.filename().empty())
        return std::nullopt;
    return relative.generic_string();
}

fs::path PathOf(std::string_view key) {
    return Folder() / fs::path(key);
}

fs::path StagedPath(std::string_view key) {
    return PathOf(std::string(key) + std::string(StagedSuffix));
}

bool OnDisk(std::string_view key) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(PathOf(key), ignored));
}

std::uint64_t Hash(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ULL; // FNV-1a
    for (const char byte : bytes)
        hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
    return hash;
}

Cause CauseOf(const std::error_code& error) {
    if (error == std::errc::no_space_on_device || error.value() == EDQUOT)
        return Cause::NoSpace;
    if (error == std::errc::read_only_file_system || error == std::errc::permission_denied ||
        error == std::errc::operation_not_permitted)
        return Cause::ReadOnly;
    return Cause::Other;
}

/// Also notes what the failure came from, for the player's notice.
std::string Describe(const std::system_error& error) {
    World::Current().Slot<State>().cause = CauseOf(error.code());
    return error.what();
}

/// Runs one file operation, and tells whether it worked; a failure is logged.
template <class Operation>
bool Try(std::string_view verb, const fs::path& file, Operation operation) {
    try {
        operation();
        return true;
    } catch (const std::system_error& error) {
        Log::Error("Cannot {} {}: {}", verb, file.string(), Describe(error));
        return false;
    }
}

void RemoveIfThere(const fs::path& file) {
    std::error_code ignored;
    if (fs::exists(fs::symlink_status(file, ignored)))
        Try("remove", file, [&] { TheDisk().Remove(file); });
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

/// The entries of a whole journal, or nothing when it is torn or damaged.
std::optional<std::vector<JournalEntry>> ReadJournal(std::string_view text) {
    try {
        const JsonNode journal = JsonNode::Parse(text, std::string(JournalName));
        const auto& files = journal["files"].Raw();
        if (journal.Get<int>("version") != JournalVersion || !journal["check"].Raw().is_number_unsigned() ||
            journal["check"].Raw().get<std::uint64_t>() != Hash(files.dump()))
            return std::nullopt;
        std::vector<JournalEntry> entries;
        for (const JsonNode& file : journal["files"].Items()) {
            const auto key = Key(file.Get<std::string>("name"));
            if (!key || *key == JournalName)
                return std::nullopt;
            if (file.Get<bool>("delete", false)) {
                entries.push_back({*key, std::nullopt});
                continue;
            }
            const auto& size = file["size"].Raw();
            const auto& hash = file["hash"].Raw();
            if (!size.is_number_unsigned() || !hash.is_number_unsigned())
                return std::nullopt;
            entries.push_back({*key, std::pair(size.get<std::uint64_t>(), hash.get<std::uint64_t>())});
        }
        return entries;
    } catch (const AssetError&) {
        return std::nullopt;
    }
}

// Landing --------------------------------------------------------------------------------------------------------

/// Moves a stored change into place, as far as the disk lets it. Each step is tried twice; what still fails stays
/// in `unfinished`, journalled, and is tried again before any later write and at the next start.
void Finish(State& state) {
    Disk& disk = TheDisk();
    for (auto entry = state.unfinished.begin(); entry != state.unfinished.end();) {
        const auto& [key, bytes] = *entry;
        const auto step = [&] {
            if (bytes)
                disk.Rename(StagedPath(key), PathOf(key));
            else if (OnDisk(key))
                disk.Remove(PathOf(key));
        };
        const bool done = Try(bytes ? "move into place" : "delete", PathOf(key), step) ||
                          Try(bytes ? "move into place" : "delete", PathOf(key), step);
        entry = done ? state.unfinished.erase(entry) : std::next(entry);
    }
    if (!state.unfinished.empty()) {
        Log::Warning("A stored change is not all in place yet; it is finished at the next write or start");
        return;
    }
    Try("flush", Folder(), [&] { disk.Flush(Folder()); });
    state.journalLeft = !Try("remove", PathOf(JournalName), [&] { disk.Remove(PathOf(JournalName)); });
}

/// Before anything new is written, what an earlier change left must be done, or a later start could undo the new.
bool Settled(State& state) {
    if (!state.unfinished.empty() || state.journalLeft)
        Finish(state);
    return state.unfinished.empty() && !state.journalLeft;
}

void Undo(State& state, const Files& files) {
    for (const auto& [key, bytes] : files)
        state.undone.Raise(key);
}

/// One file on its own: the rename alone makes it atomic.
bool LandOne(State& state, std::string_view name, const std::string& key, const std::optional<std::string>& bytes) {
    Disk& disk = TheDisk();
    const fs::path file = PathOf(key);
    bool landed = false;
    const auto failed = [&](const std::system_error& error) {
        Log::Error("Cannot {} {}: {}", bytes ? "write" : "delete", file.string(), Describe(error));
    };
    if (!Settled(state)) {
        Log::Error("Cannot {} {}: an earlier change is not in place yet", bytes ? "write" : "delete", file.string());
    } else if (bytes) {
        const fs::path staged = StagedPath(key);
        try {
            fs::create_directories(file.parent_path());
            ClearUnreadable(state, key);
            disk.Write(staged, *bytes);
            disk.Flush(staged);
            disk.Rename(staged, file);
            landed = true;
        } catch (const std::system_error& error) { // Also the folder's filesystem_error.
            failed(error);
            std::error_code ignored;
            fs::remove(staged, ignored);
        }
    } else {
        try {
            ClearUnreadable(state, key);
            if (OnDisk(key))
                disk.Remove(file);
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
    const fs::path journalStaged = PathOf(std::string(JournalName) + std::string(StagedSuffix));
    std::string failing = files.begin()->first;
    bool placed = false;
    try {
        if (!Settled(state))
            throw std::system_error(std::make_error_code(std::errc::device_or_resource_busy),
                                    "an earlier change is not in place yet");
        for (const auto& [key, bytes] : files) {
            failing = key;
            ClearUnreadable(state, key);
            if (!bytes)
                continue;
            fs::create_directories(PathOf(key).parent_path());
            disk.Write(StagedPath(key), *bytes);
            disk.Flush(StagedPath(key));
        }
        failing = files.begin()->first;
        disk.Write(journalStaged, JournalText(files));
        disk.Flush(journalStaged);
        disk.Rename(journalStaged, journal);
        placed = true;
        disk.Flush(Folder());
    } catch (const std::exception& error) {
        const auto* system = dynamic_cast<const std::system_error*>(&error);
        state.cause = system ? CauseOf(system->code()) : Cause::Other;
        Log::Error("Cannot write {}, so nothing of its change was stored: {}", PathOf(failing).string(), error.what());
        // Once the journal is there the change is stored, unless the journal can be taken back.
        if (!placed || Try("remove", journal, [&] { disk.Remove(journal); })) {
            // What is left here now is removed at the next start.
            for (const auto& [key, bytes] : files)
                RemoveIfThere(StagedPath(key));
            RemoveIfThere(journalStaged);
            state.failed.Raise(failing, state.cause);
            Undo(state, files);
            return false;
        }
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

/// Carries out the change of a whole journal, drops a damaged one, and removes what interrupted writes left.
void Recover(State& state) {
    Disk& disk = TheDisk();
    const fs::path journal = PathOf(JournalName);
    if (OnDisk(JournalName)) {
        std::optional<std::vector<JournalEntry>> entries;
        try {
            entries = ReadJournal(disk.Read(journal));
        } catch (const std::system_error&) {
        }
        if (entries) {
            for (const auto& [key, sizeAndHash] : *entries) {
                if (!sizeAndHash) {
                    state.unfinished[key] = std::nullopt;
                    continue;
                }
                std::error_code missing;
                if (!fs::exists(fs::symlink_status(StagedPath(key), missing)))
                    continue; // Moved into place already.
                std::string bytes;
                try {
                    bytes = disk.Read(StagedPath(key));
                } catch (const std::system_error&) {
                }
                if (bytes.size() == sizeAndHash->first && Hash(bytes) == sizeAndHash->second)
                    state.unfinished[key] = std::move(bytes);
                else
                    Log::Warning("{} does not match its journal and is dropped", StagedPath(key).string());
            }
            Log::Info("Finishing a change of {} files that was interrupted", entries->size());
            Finish(state);
        } else {
            Log::Warning("{} is torn or damaged; the change it began is dropped", journal.string());
            state.journalLeft = !Try("remove", journal, [&] { disk.Remove(journal); });
        }
    }

    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(Folder(), ignored)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(StagedSuffix) &&
            !state.unfinished.contains(name.substr(0, name.size() - StagedSuffix.size())))
            Try("remove", entry.path(), [&] { disk.Remove(entry.path()); });
    }
}

State& Started() {
    State& state = World::Current().Slot<State>();
    if (!state.started) {
        state.started = true;
        Recover(state);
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

bool Exists(std::string_view name) {
    const State& state = Started();
    const auto key = Key(name);
    if (!key)
        return false;
    if (const auto* overlay = Overlay(state, *key))
        return overlay->has_value();
    std::error_code ignored;
    return fs::exists(PathOf(*key), ignored);
}

std::optional<std::string> Read(std::string_view name) {
    State& state = Started();
    const auto key = Key(name);
    if (!key || !Exists(name))
        return std::nullopt;
    if (const auto* overlay = Overlay(state, *key))
        return *overlay;
    try {
        return ReadTrying(PathOf(*key));
    } catch (const Disk::Damaged& error) {
        const std::string aside = UnusedAsideName(state, *key);
        const bool moved = Try("move aside", PathOf(*key), [&] { TheDisk().Rename(PathOf(*key), PathOf(aside)); });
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
        Log::Error("Cannot write \"{}\": it lies outside the data folder", Excerpt(name));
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
    Started();
    const auto key = Key(name);
    if (!key) {
        Log::Error("Cannot append to \"{}\": it lies outside the data folder", Excerpt(name));
        return false;
    }
    return Try("append to", PathOf(*key), [&] { TheDisk().Append(PathOf(*key), bytes); });
}

bool Delete(std::string_view name) {
    State& state = Started();
    const auto key = Key(name);
    if (!key) {
        Log::Error("Cannot delete \"{}\": it lies outside the data folder", Excerpt(name));
        return false;
    }
    if (!Exists(name) && !state.unmoved.contains(*key) && !state.held.contains(*key))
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
        Log::Error("Cannot keep \"{}\" aside: it lies outside the data folder", Excerpt(name));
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
        if (entry.is_regular_file(ignored) && name != JournalName && !name.ends_with(StagedSuffix))
            names.insert(name);
    }
    for (const Files* overlay : {&state.unfinished, &state.pending})
        for (const auto& [key, bytes] : *overlay)
            if (key.find('/') == std::string::npos) {
                if (bytes)
                    names.insert(key);
                else
                    names.erase(key);
            }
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
