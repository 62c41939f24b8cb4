#pragma once

#include "ads/bridge/AdCallback.h"
#include "ads/bridge/AdEventTable.h"
#include "ads/bridge/KEVO_Data.h"
#include "engine/scene/Component.h"

#include <map>

namespace gloomers {
class AdUnitModule;
}

namespace gloomers::KEVO {

struct ModuleClass;

/// Queues one state for a callback, which may be empty.
void PostState(const AdCallback& callback, int ID, AdUnitState state);
/// A placement as an entry of an event's data.
AdValue ValueOf(const AdPlacement& placement);

/// Starts one network and owns its modules, one for each format that has units on it. Main thread only.
class Init_ : public Component {
public:
    explicit Init_(AD_NETWORK network) : network(network) {}

    /// The configuration and the table outlive the initialiser.
    Init_& InitSDK(KEVO_Data& configuration, AdEventTable& callbacks);
    /// The modules of an outside network appear over the frames after this turns true.
    virtual bool isInitDone() const { return sdkReady; }
    virtual void ShowAdDebugger() = 0;
    /// Tells the network whether the player has consented to personalised ads.
    virtual void PassConsent() {}

    /// Waits for the network, then has the format's module show the unit.
    Routine Show(AD_TYPE adFomart, AdCallback callback = {}, int ID = 0, AdPlacement placement = {});
    void ShowAsync(AD_TYPE adFomart, AdCallback callback = {}, int ID = 0, AdPlacement placement = {});
    Init_& Hide(AD_TYPE adFomart, int ID);
    Init_& Load(AD_TYPE adFomart, int ID);
    bool IsAdLoaded(AD_TYPE adFomart, int ID);
    bool IsAnyUnitShowed() const;
    /// Queues an event of the bridge's table.
    Init_& EventCallback(AD_TYPE adFomart, AdUnitEvent event, AdEventData datas);

    AD_NETWORK adNetWork() const { return network; }
    KEVO_Data& Config() const { return *config; }
    AdUnitModule* FindModule(AD_TYPE adFomart) const;
    std::string ClassName() const;

    void OnDestroy() override;

protected:
    /// Starts the network's SDK, and calls onSDKInitDone once it is ready.
    virtual void StartSdk() = 0;
    void onSDKInitDone();
    /// Queues the creation of the format's module, if the format has units on this network.
    virtual void checkUnitInit(AD_TYPE format);
    /// Throws what the module's Init throws, and then leaves nothing behind.
    AdUnitModule& AddModule(const ModuleClass& moduleClass, AD_TYPE format, const std::vector<std::string>& unitIds);
    Routine WaitUntilReady() const;

private:
    /// Logs an error when there is none.
    AdUnitModule* RequireModule(AD_TYPE adFomart) const;

    const AD_NETWORK network;
    KEVO_Data* config = nullptr;
    AdEventTable* listCallbacks = nullptr;
    std::map<AD_TYPE, Ref<AdUnitModule>> adUnitModules;
    bool sdkReady = false;
};

} // namespace gloomers::KEVO
