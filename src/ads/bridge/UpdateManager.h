#pragma once

#include "ads/bridge/Singleton.h"
#include "services/Store.h"

namespace gloomers::KEVO {

/// Asks the store for a newer version once in a launch, and starts the update: the blocking kind if the store allows
/// it, else the background one. It does nothing where the store has no in-app updates.
class UpdateManager : public Singleton<UpdateManager> {
public:
    void OnCreate() override { DontDestroyOnLoad(GetObject()); }
    void OnStart() override;

private:
    Routine CheckForUpdate();
    Routine StartImmediateUpdate(services::UpdateInfo info);
    Routine StartFlexibleUpdate(services::UpdateInfo info);
};

} // namespace gloomers::KEVO
