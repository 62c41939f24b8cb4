#pragma once

#include "ads/bridge/Singleton.h"

namespace gloomers::KEVO {

/// Starts the attribution service with its developer key, before its first frame.
class AttributionStarter : public Component {
public:
    void OnStart() override;

    std::string devKey;
};

/// For a scene that wants attribution started with the configuration's key, unless it has a starter of its own.
class AppFlyerBridge : public LastingSingleton<AppFlyerBridge> {
public:
    void Init();

private:
    void OnInstanceCreated() override { Init(); }
};

} // namespace gloomers::KEVO
