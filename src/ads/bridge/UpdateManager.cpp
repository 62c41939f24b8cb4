/*
 * Runs the store's in-app update as a chain of routines started from OnStart: the first asks for
 * update information, then awaits either the immediate or the flexible routine. Each request is
 * polled once a frame until it reports done, so the game keeps running between checks.
 */
#include "ads/bridge/UpdateManager.h"

#include "services/Services.h"

namespace gloomers::KEVO {

using services::Store;
using services::UpdateInfo;
using services::UpdateType;

void UpdateManager::OnStart() {
    if (services::Get<Store>().HasInAppUpdates())
        StartRoutine(CheckForUpdate());
}

Routine UpdateManager::CheckForUpdate() {
    AdLog::Info("==> Start check update");
    const auto request = services::Get<Store>().RequestUpdateInfo();
    while (!request->isDone)
        co_await NextFrame{};

    if (request->error == services::UpdateError::Unspecified)
        AdLog::Error("==> There is some errors on update");
    AdLog::Info("==> Get update Info success");
    // The dereference below relies on this return, since `info` is empty when the store has no
    // update to describe.
    if (!request->info) {
        AdLog::Info("==> There is no update for now!");
        co_return;
    }

    const UpdateInfo info = *request->info;
    if (info.availability != services::UpdateAvailability::Available)
        co_return;
    if (info.immediateAllowed)
        co_await StartImmediateUpdate(info);
    else if (info.flexibleAllowed)
        co_await StartFlexibleUpdate(info);
}

// `info` is taken by value, so the routine keeps its own copy across the frames it waits.
Routine UpdateManager::StartImmediateUpdate(UpdateInfo info) {
    AdLog::Info("==> Start Immediate Update ");
    const auto update = services::Get<Store>().StartUpdate(info, {.type = UpdateType::Immediate});
    while (!update->isDone)
        co_await NextFrame{};
}

Routine UpdateManager::StartFlexibleUpdate(UpdateInfo info) {
    AdLog::Info("==> Start Flexible Update ");
    const auto update = services::Get<Store>().StartUpdate(info, {.type = UpdateType::Flexible});
    while (!update->isDone) {
        // The progress is scaled for the log, so 0.25 is printed as 25%.
        AdLog::Info("==> Flexible Update {}%", update->downloadProgress * 100);
        co_await NextFrame{};
    }
}

} // namespace gloomers::KEVO
