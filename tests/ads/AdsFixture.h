#pragma once

#include "ads/Journal.h"
#include "ads/bridge/AdBridge.h"
#include "ads/bridge/KEVO_Data.h"
#include "services/local/LocalAdServer.h"
#include "support/WorldFixture.h"

#include <ostream>

namespace gloomers::KEVO {

template <NamedAdEnum T>
std::ostream& operator<<(std::ostream& out, T value) {
    return out << NameOf(value);
}

/// A local network's view that only remembers what it was asked to draw.
class PlainSurface final : public services::AdSurface {
public:
    void Present(const services::AdPresentation& value) override { presentation = value; }

    services::AdPresentation presentation;
};

/// The ad library on the local networks, with no units configured and the barest views.
class AdsFixture : public WorldFixture {
public:
    using States = std::vector<AdUnitState>;

    AdsFixture() { Furnish(); }
    /// Gives a fresh World the views and an empty configuration.
    void Furnish();

    static KEVO_Data& Config() { return KEVO_Data::Current(); }
    static AdBridge& Bridge() { return AdBridge::Instant(); }
    static services::LocalAdServer& Server() { return services::LocalAdServer::Current(); }
    static AdUnitData& AddUnit(AD_TYPE format, AD_NETWORK network, std::string unitId = "unit");
    static void FailLoads(int count, const std::string& unitId = "unit");

    /// Starts the library, and runs until the networks are ready and their first loads are in.
    void Start();
    /// Configures one unit, starts, and waits until it is loaded.
    void StartWith(AD_TYPE format, AD_NETWORK network);
    void WaitUntilLoaded(AD_TYPE format, int ID = 0);
    /// Lets the queue run dry.
    void Settle() { RunFor(0.5); }

    /// A show callback that appends to `states`.
    AdCallback Recorder();
    /// Requests a unit and settles. The test network's made-up failures are tried again, and not recorded.
    void Show(AD_TYPE format, const AdPlacement& placement = {}, int ID = 0);

    // These work whichever network's view is up, and settle.
    void TakeReward();
    void CloseAd();
    void ClickAd();

    /// The one local network's view that is on screen, or none.
    static Ref<PlainSurface> Surface();
    /// Whole seconds from each failed load of the unit to its next request.
    static std::vector<int> Waits(const std::string& unitId = "unit");
    static int RequestCount(const std::string& unitId = "unit");

    States states;
};

} // namespace gloomers::KEVO
