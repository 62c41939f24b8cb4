#pragma once

#include "engine/core/Event.h"
#include "engine/storage/Disk.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whole files in the current World's data folder. Main thread only.
///
/// Names are plain file names in that folder (a leading slash is allowed), never a path into a subfolder or out of it,
/// and never one of the names that Storage keeps for itself: "storage.journal", "storage.lock" and any "*.tmp".
/// Nothing here throws: a failure is logged and reported in the result.
namespace gloomers::Storage {

inline constexpr std::string_view PackageIdentifier = "org.gloomers.game";

/// Why a file could not be stored, as far as the game could see: what the player is told.
enum class Cause {
    NoSpace,  ///< The disk or the user's quota is full.
    ReadOnly, ///< The folder or its filesystem takes no writes.
    Other     ///< Any other failure, a file held for this run included.
};

/// Whether this World may change its data folder. One game owns a folder at a time: the first use of Storage in a
/// World takes a lock on "storage.lock" in it, held until the World ends.
enum class Ownership {
    Owned,    ///< This World holds the lock: it alone changes the folder.
    ReadOnly, ///< The folder takes no writes. What is stored is read; every write fails with Cause::ReadOnly.
    Taken,    ///< Another game holds the folder. What is stored is read; nothing is changed, not even to finish or drop
              ///< that game's change.
    Unlocked  ///< The lock could not be taken for another cause, which was logged, or there is no data folder. What is
              ///< stored is read; nothing is changed, and every write fails with Cause::Other.
};

const std::filesystem::path& Folder();
/// Tries again to take the folder when this World does not own it yet, as every write does.
Ownership Own();
bool Exists(std::string_view name);
/// True also for a file whose status could not be read: it is then held (see Held), since it may be there.
/// Nothing for a file that is missing, which is no error. Only proven damage is moved aside ("<name>.bad-1"): a FIFO,
/// a device, a folder or a symbolic link in the file's place, or a file larger than Disk::MostBytes. Any other failure
/// is tried again; when it persists the file is held (see Held) and reads as nothing for the rest of the run, without
/// the disk being asked again.
std::optional<std::string> Read(std::string_view name);
/// A file that is there but could not be read in this run. Nothing moves, replaces, deletes or appends to it until the
/// next start: a Write or Delete of it fails (in a change, the whole change does) and raises Failed with Cause::Other.
bool Held(std::string_view name);
/// Whether a change that an earlier run stored could not be read in this one. It is kept for the next start, and
/// until then nothing is saved: every write fails, as for a held file.
bool HeldChange();
/// Holds a file that is there for the rest of the run, as if it could not be read: for one whose content is damaged
/// and could not be kept aside, so that nothing replaces it before its copy is safe.
void Hold(std::string_view name);
/// Replaces the file in one step: whatever happens, it is afterwards whole, either old or new. Bytes that a Read would
/// take for damage (more than Disk::MostBytes) are refused.
///
/// A larger `mostBytes` is only for a file that the game writes and never reads back, such as a screenshot: a Read of
/// it would still take it for damage. Such a file is written on its own, so a change refuses it.
bool Write(std::string_view name, std::string_view bytes, std::uintmax_t mostBytes = Disk::MostBytes);
/// For logs, where a torn last line does no harm. Only a regular file of one link is added to: anything else in its
/// place is moved aside first.
bool Append(std::string_view name, std::string_view bytes);
/// True if the file is gone afterwards.
bool Delete(std::string_view name);
/// Stores damaged `bytes` under a new name made from `name` ("prefs.json.bad-1"), and returns that name once the copy
/// is on the disk; nothing when it is not. It is written at once, even while a change is open.
std::optional<std::string> KeepAside(std::string_view name, std::string_view bytes);
/// The names of the files directly in the folder, sorted.
std::vector<std::string> List();

/// One change of several files. Every Write and Delete made while one is open belongs to it, and the change reaches
/// the disk whole or not at all: a stop at any moment leaves either all of it or none of it. Reads in between see
/// what the change wrote.
///
/// Changes nest: an inner one joins the outermost, which lands when it ends or at its Commit. While one is open, a
/// Write or Delete only tells whether the change took it; whether it reached the disk is the Commit's answer.
class Change {
public:
    Change();
    /// Lands the change if Commit did not.
    ~Change();
    Change(const Change&) = delete;
    Change& operator=(const Change&) = delete;

    /// Lands the change now. False when it did not reach the disk, and then none of it did. An inner change only
    /// reports how its outermost one stands so far.
    bool Commit();

private:
    bool open = true;
};

/// Raised with the file's name and the cause whenever a write, a deletion or a change fails to reach the disk, so that
/// the player can be told: once for each.
Event<std::string_view, Cause>& Failed();
/// Raised once with a file's name when it becomes held, so that the player can be told that it could not be read.
Event<std::string_view>& Unreadable();
/// Raised after a write, a deletion or a change that did not land, once for each file it would have changed, so that
/// whoever keeps a file's content in memory can read it again.
Event<std::string_view>& Undone();

} // namespace gloomers::Storage
