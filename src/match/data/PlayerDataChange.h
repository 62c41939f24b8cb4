#pragma once

#include "engine/storage/Storage.h"

namespace gloomers {

/// One operation on the player's data, such as a purchase, a prize or a match's pay-out, made at the top of it.
///
/// Every file it writes reaches the disk with the others or not at all (see Storage::Change). When they do not, the
/// live data goes back to what the files hold, and the player is told once. Operations nest: only the outermost one
/// lands, takes back and tells.
class PlayerDataChange {
public:
    PlayerDataChange();
    /// Lands the operation if Commit did not.
    ~PlayerDataChange();
    PlayerDataChange(const PlayerDataChange&) = delete;
    PlayerDataChange& operator=(const PlayerDataChange&) = delete;

    /// False when the operation, or the outermost one so far, did not reach the disk.
    bool Commit();

    /// Shows the notice for every failure of the disk that no operation owns, and once that the saved progress could
    /// not be read, from now on in this World.
    static void Watch();

private:
    Storage::Change change;
    bool open = true;
    bool landed = true;
};

} // namespace gloomers
