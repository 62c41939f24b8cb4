/*
 * Makes the writes of one operation land or fail together and turns disk failures into notices.
 * Open operations are counted in a ChangeState kept by the World. While the count is above zero,
 * the failure listener stores the first reason instead of showing it, and the Commit that brings
 * the count to zero acts on it.
 */
#include "match/data/PlayerDataChange.h"

#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "match/data/DataManager.h"
#include "match/data/SaveGameManager.h"
#include "screens/tools/SaveNotice.h"

#include <optional>
#include <utility>

namespace gloomers {
namespace {

struct ChangeState {
    int depth = 0; ///< Operations open.
    /// What the player is told of the first failure while one was open.
    std::optional<SaveNotice::Reason> failed;
    bool watching = false;
    bool toldUnread = false;
};

ChangeState& State() {
    return World::Current().Slot<ChangeState>();
}

/// The event journals belong to the analytics: a line that they lose costs the player nothing.
bool HoldsPlayersData(std::string_view name) {
    return !name.ends_with(".jsonl");
}

} // namespace

void PlayerDataChange::Watch() {
    // The constructor calls this for each operation; a second set of listeners would repeat the
    // notices.
    if (std::exchange(State().watching, true))
        return;
    Storage::Failed().Add([](std::string_view name, Storage::Cause cause) {
        if (!HoldsPlayersData(name))
            return;
        ChangeState& state = State();
        const SaveNotice::Reason reason = SaveNotice::ReasonFor(name, cause);
        if (state.depth == 0)
            SaveNotice::Show(reason);
        else if (!state.failed)
            state.failed = reason; // Told once, when the operation ends.
    });
    // One flag serves all files, so two unreadable files still give a single notice.
    const auto tellUnread = [](std::string_view name) {
        if (HoldsPlayersData(name) && !std::exchange(State().toldUnread, true))
            SaveNotice::Show(SaveNotice::Reason::Unread);
    };
    Storage::Unreadable().Add(tellUnread);
    // Also for what was read before.
    for (const std::string_view name :
         {Preferences::FileName, SaveGameManager::playerPath, SaveGameManager::skinPath, SaveGameManager::skinBasePath,
          SaveGameManager::gBotPath, SaveGameManager::gBotBasePath, SaveGameManager::rewardBasePath})
        if (Storage::Held(name))
            tellUnread(name);
    if (Storage::HeldChange())
        tellUnread("storage.journal");
}

PlayerDataChange::PlayerDataChange() {
    Watch();
    ++State().depth;
}

PlayerDataChange::~PlayerDataChange() {
    Commit();
}

bool PlayerDataChange::Commit() {
    // After an explicit Commit, the destructor's call ends here and does not lower the depth
    // twice.
    if (!std::exchange(open, false))
        return landed;
    // Runs while this operation still counts in `depth`, so a failure reported meanwhile is stored
    // for the end, not shown at once.
    landed = change.Commit();
    ChangeState& state = State();
    // An inner operation, say from depth 2 to 1, leaves `failed` in place for the outer one to
    // handle.
    if (--state.depth > 0)
        return landed = landed && !state.failed;
    const std::optional<SaveNotice::Reason> failed = std::exchange(state.failed, std::nullopt);
    landed = landed && !failed;
    if (!landed) {
        if (const Ref<DataManager> data = DataManager::Existing())
            data->TakeBackStored();
        // Without a stored reason, as when Commit fails but no listener recorded why, the general
        // one is shown.
        SaveNotice::Show(failed.value_or(SaveNotice::Reason::Failure));
    }
    return landed;
}

} // namespace gloomers
