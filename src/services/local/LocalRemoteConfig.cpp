/*
 * Serves remote values from a local file in two stages. Fetch reads the file into fetched, and
 * Activate copies that to active, so the values the game sees do not change in the middle of a
 * session just because a fetch has finished.
 */
#include "services/local/LocalRemoteConfig.h"

#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "engine/storage/Storage.h"
#include "services/local/LocalAdServer.h"

namespace gloomers::services {

void LocalRemoteConfig::CheckDependencies(std::function<void(const std::optional<std::string>&)> completion) {
    LocalAdServer::After(0, [completion] { completion(std::nullopt); });
}

void LocalRemoteConfig::Fetch(std::chrono::seconds, std::function<void(FetchOutcome)> completion) {
    LocalAdServer::After(0, [this, completion] { completion(ReadFile()); });
}

FetchOutcome LocalRemoteConfig::ReadFile() {
    try {
        const std::optional<std::string> text = Storage::Read(FileName);
        // Assigned only once parsing has succeeded; if it throws, the values of the last good
        // fetch remain and Activate still uses them.
        fetched = text ? ParseRemoteValues(*text) : RemoteValues{};
    } catch (const std::runtime_error& error) {
        Log::Error("{} is skipped: {}", FileName, error.what());
        info.status = FetchStatus::Failure;
        info.failureReason = FetchFailureReason::Error;
        return FetchOutcome::Failed;
    }
    info = {FetchStatus::Success, FetchFailureReason::Other, Time::Calendar(), Time::Calendar()};
    return FetchOutcome::Finished;
}

void LocalRemoteConfig::Activate(std::function<void()> completion) {
    // A copy, not a move, so that activating twice without a fetch between keeps the same values.
    active = fetched;
    LocalAdServer::After(0, std::move(completion));
}

} // namespace gloomers::services
