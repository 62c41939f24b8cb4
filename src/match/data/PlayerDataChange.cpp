#include "match/data/PlayerDataChange.h"

#include "engine/scene/World.h"
#include "match/data/DataManager.h"
#include "screens/tools/SaveNotice.h"

#include <utility>

namespace gloomers {
namespace {

struct ChangeState {
    int depth = 0;       ///< Operations open.
    bool failed = false; ///< Something failed while one was open.
    bool watching = false;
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
    if (std::exchange(State().watching, true))
        return;
    Storage::Failed().Add([](std::string_view name, Storage::Cause) {
        if (!HoldsPlayersData(name))
            return;
        ChangeState& state = State();
        if (state.depth > 0)
            state.failed = true; // Told once, when the operation ends.
        else
            SaveNotice::Show();
    });
}

PlayerDataChange::PlayerDataChange() {
    Watch();
    ++State().depth;
}

PlayerDataChange::~PlayerDataChange() {
    Commit();
}

bool PlayerDataChange::Commit() {
    if (!std::exchange(open, false))
        return landed;
    landed = change.Commit();
    ChangeState& state = State();
    if (--state.depth > 0)
        return landed = landed && !state.failed;
    landed = !std::exchange(state.failed, false) && landed;
    if (!landed) {
        if (const Ref<DataManager> data = DataManager::Existing())
            data->TakeBackStored();
        SaveNotice::Show();
    }
    return landed;
}

} // namespace gloomers
