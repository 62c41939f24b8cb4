// The bridge's start-up, its choice of network and its capping. Show requests are in AdBridgeShow.cpp.
#include "ads/bridge/AdBridge.h"

#include "ads/bridge/DebugGestures.h"
#include "ads/bridge/GDPRScript.h"
#include "ads/bridge/Initialisers.h"
#include "ads/bridge/KEVO_Data.h"
#include "ads/bridge/UpdateManager.h"
#include "ads/bridge/YontaMainThread.h"
#include "ads/tracking/TrackingDefault.h"

#include <stdexcept>

namespace gloomers::KEVO {

// The order matters: the consent component must exist and StartNetworks must have filled
// `initModules` before the loop subscribes the networks to consent changes. The arguments of the
// two "Create" log lines call Instant() and wkr() ahead of the networks, so removing those lines
// would remove the calls as well.
void AdBridge::OnInstanceCreated() {
    AdLog::Info("==========><color=#00FF00>Adbridge start Init!</color><==========");
    Ref<GDPRScript> consent = FindObjectOfType<GDPRScript>();
    if (!consent)
        consent = GetObject().AddComponent<GDPRScript>();
    AdLog::Info("Create Update Manager ==> {}", UpdateManager::Instant().GetObject().Name());
    AdLog::Info("Create main thread ==> {}", YontaMainThread::wkr().GetObject().Name());
    StartNetworks();
    for (const Ref<Init_>& network : initModules)
        consent->consentChanged.Add(network.Get(), &Init_::PassConsent);
    GetObject().AddComponent<DebugGestures>();
    TrackingDefault::Instant().Init();
}

void AdBridge::StartNetworks() {
    SceneObject& object = GetObject();
    // A braced list is evaluated from left to right, so the components are added, and later
    // started, in the order written.
    const std::initializer_list<Init_*> networks{
        &object.AddComponent<Init_Admob>(), &object.AddComponent<Init_Applovin>(), &object.AddComponent<Init_Base>(),
        &object.AddComponent<Init_Pangle>()};
    for (Init_* network : networks) {
        Log::Guarded("the start of an ad network", [&] { network->InitSDK(KEVO_Data::Current(), Callbacks); });
        // Being in this list means that a start was attempted, not that the network is ready;
        // isInitDone() asks about that.
        initModules.emplace_back(network);
    }
    // Set last, because until then the list may be incomplete and GetModule answers with
    // Init_Base.
    isComplateInitAllModule = true;
}

// Stops at the first network that is not ready, so the log names just that one. An empty list
// gives true, which is why GetModule checks `isComplateInitAllModule` first.
bool AdBridge::isInitDone() const {
    for (const Ref<Init_>& network : initModules) {
        if (!network->isInitDone()) {
            AdLog::Error("===> {} still init ad unit!!!", network->ClassName());
            return false;
        }
    }
    return true;
}

Init_* AdBridge::FindInitialiser(AD_NETWORK network) const {
    for (const Ref<Init_>& candidate : initModules)
        if (candidate->adNetWork() == network)
            return candidate.Get();
    return nullptr;
}

Init_& AdBridge::GetModule(AD_NETWORK network) {
    if (!isComplateInitAllModule)
        AdLog::Error("===> Adbridge still initing! You call something tooo soon");
    // One unready network sends all requests to Init_Base: when Admob is ready but Pangle is not,
    // a request for Admob gets the base module too. A network with no module of its own ends there
    // as well, so callers need no null check once StartNetworks has added Init_Base.
    Init_* const own = isComplateInitAllModule && isInitDone() ? FindInitialiser(network) : nullptr;
    return own ? *own : *GetComponent<Init_Base>();
}

// A type without configured units quietly gets the base module, but a wrong ID for a configured
// type throws. With two units, IDs 0 and 1 are valid, and 2 or -1 throws.
Init_& AdBridge::GetModule(AD_TYPE adType, int ID) {
    const KEVO_Data& config = KEVO_Data::Current();
    if (!config.adUnits.contains(adType))
        return GetModule(AD_NETWORK::Base);
    if (const auto count = std::ssize(config.Units(adType)); ID < 0 || ID >= count) {
        throw std::out_of_range(
            fmt::format("your {0} only has {1} IDs! \nwhat do u mean: \"Show {0} ID number {2}\"?", adType, count, ID));
    }
    return GetModule(config.getAdNetOfID(adType, ID));
}

void AdBridge::SetCappingTime(CappingTable::Period time, AD_TYPE adType, bool isShowStart, int ID) {
    cappingTimes.Set(adType, ID, std::move(time), isShowStart);
}

void AdBridge::ResetCappingTime(std::initializer_list<AD_TYPE> adTypes) {
    for (const AD_TYPE adType : adTypes)
        cappingTimes.Restart(adType);
}

bool AdBridge::checkCappingTime(float& timeRemain, AD_TYPE adType, int ID) const {
    timeRemain = cappingTimes.Remaining(adType, ID);
    return timeRemain <= 0;
}

bool AdBridge::checkCappingTime(AD_TYPE adType) const {
    // Looks at ID 0 alone; other IDs of the type need the overload above.
    return cappingTimes.Remaining(adType, 0) <= 0;
}

void AdBridge::SetReload(bool isReload, std::initializer_list<AD_TYPE> adTypes) {
    std::map<AD_TYPE, bool>& switches = KEVO_Data::Current().KeepTryReload;
    for (const AD_TYPE adType : adTypes)
        if (switches.contains(adType))
            switches[adType] = isReload;
}

void AdBridge::AddCallback(AD_TYPE adType, AdUnitEvent event, AdEventTable::Entry::Handler action) {
    // This is the same table that StartNetworks hands to the networks in InitSDK.
    Callbacks.At(adType, event).Add(std::move(action));
}

void AdBridge::OnApplicationFocus(bool focused) {
    // Only losing the focus resets this capping; listeners hear of both changes.
    if (!focused)
        ResetCappingTime(0, AD_TYPE::Aoa);
    for (const Ref<IAppStateChange>& listener : FindObjectsOfType<IAppStateChange>())
        if (listener && &listener.As<Component>()->GetObject() != &GetObject())
            listener->OnAppStateChanged(focused);
}

void AdBridge::OnDisable() {
    AdLog::Info("==========><color=#Ff0000>Adbridge Disable!</color><==========");
}

void AdBridge::OnDestroy() {
    AdLog::Info("==========><color=#Ff0000>Adbridge destroy!</color><==========");
}

} // namespace gloomers::KEVO
