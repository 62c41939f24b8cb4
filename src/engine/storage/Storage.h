#pragma once

#include "engine/core/Event.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whole files in the current World's data folder. Main thread only.
///
/// Names are relative to that folder (a leading slash is allowed) and cannot leave it. Nothing here throws: a failure
/// is logged and reported in the result.
namespace gloomers::Storage {

inline constexpr std::string_view PackageIdentifier = "org.gloomers.game";

const std::filesystem::path& Folder();
bool Exists(std::string_view name);
/// Nothing for a file that is missing, which is no error. A file that is there but cannot be read (also a FIFO, a
/// device, or one larger than Disk::MostBytes) is moved aside, so that a later write does not replace what nobody has
/// seen; if even that fails, it is moved aside before anything replaces or deletes it, or else that write fails.
std::optional<std::string> Read(std::string_view name);
/// Replaces the file in one step: whatever happens, it is afterwards whole, either old or new.
bool Write(std::string_view name, std::string_view bytes);
/// For logs, where a torn last line does no harm.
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

/// Raised with the file's name whenever a write, a deletion or a change fails to reach the disk, so that the player
/// can be told: once for each.
Event<std::string_view>& Failed();
/// Raised after a write, a deletion or a change that did not land, once for each file it would have changed, so that
/// whoever keeps a file's content in memory can read it again.
Event<std::string_view>& Undone();

} // namespace gloomers::Storage
