/*
 * Serves Pangle's app-open and native ads, holding one ad object per unit index. An app-open ad
 * runs in a cycle: Load makes the object and its listener, Show starts a watch on the opening, and
 * a dismissal, an expired watch or a failed load leads to another Load. Both ways out of a show
 * clear isUnitShowed before the callback hears of it. A native ad keeps the object made at init
 * and loads it again, and its listener only logs.
 */
#include "ads/units/pangle/PangleUnits.h"

#include "ads/bridge/AdLog.h"
#include "services/Services.h"

namespace gloomers::KEVO {

namespace pangle = services::pangle;

void AdUnitModuleAoa_Pangle::InitUnits(const std::vector<std::string>& unitIDs) {
    for (const int ID : AllIndices(unitIDs))
        Load(ID);
}

void AdUnitModuleAoa_Pangle::Load(int ID) {
    constexpr int LoadTimeoutMs = 5000;
    // Pangle's notices carry no unit, so each lambda captures the index.
    const pangle::Listener listener{
        .loaded = Receive([this, ID] { OnLoaded(ID); }),
        .loadFailed = Receive([this, ID](int code, const std::string& message) { OnLoadFailed(ID, code, message); }),
        .showed = Receive([this, ID] { OnShowed(ID); }),
        .clicked = Receive([this, ID] { OnClicked(ID); }),
        .dismissed = Receive([this, ID] { OnDismissed(ID); }),
    };
    // This replaces the unit's previous object, so whatever still needs the old ad must run before
    // Load.
    pangleAdUnits[ID] = services::Get<pangle::Sdk>().CreateAppOpenAd(UnitId(ID), listener);
    pangleAdUnits[ID]->Load({.timeoutMs = LoadTimeoutMs});
}

bool AdUnitModuleAoa_Pangle::IsLoaded(int ID) {
    // The contains test comes first, as operator[] would insert a null pointer for an unknown
    // index and the call would go through it.
    return pangleAdUnits.contains(ID) && pangleAdUnits[ID]->IsLoaded();
}

void AdUnitModuleAoa_Pangle::Show(int ID, const AdCallback& callback, const AdPlacement& requestPlacement) {
    if (!CheckID(ID))
        return;
    isUnitShowed = IsLoaded(ID);
    if (!Accept(ID, callback, requestPlacement))
        return;
    // Started before the ad is shown, so that OnShowed has a routine to stop even if the notice
    // arrives during Show.
    openWatch = StartRoutine(GiveUpUnlessOpened(ID));
    pangleAdUnits[ID]->Show();
}

// Gets past the wait only if OnShowed has not stopped it. The ad is then given up, and a new
// object is loaded in its place.
Routine AdUnitModuleAoa_Pangle::GiveUpUnlessOpened(int ID) {
    co_await RealSeconds{OpenTimeout};
    isUnitShowed = false;
    InvokeCallback(ID, AdUnitState::Interupt);
    Load(ID);
}

void AdUnitModuleAoa_Pangle::OnLoaded(int ID) {
    Log::Info("[PAGAppOpen]-[Load]:successfully");
    AdLog::Info("==>Load ad {} - ID {} success! <==", adFomart(), UnitId(ID));
    RaiseFor(ID, AdUnitEvent::OnLoaded, pangleAdUnits[ID]);
    ResetFailures(ID);
}

void AdUnitModuleAoa_Pangle::OnLoadFailed(int ID, int code, const std::string& message) {
    Log::Info("[PAGAppOpen]-[Load]:failed\uFF0C code ={}, error message = {}", code, message);
    AdLog::Error("==>Load ad {}  failed, code: {} <==", adFomart(), code);
    RaiseFor(ID, AdUnitEvent::OnLoadFailed, message);
    // CountFailure supplies the delay before the next try, and OnLoaded resets the count.
    QueueLoadAfter(ID, CountFailure(ID));
}

void AdUnitModuleAoa_Pangle::OnShowed(int ID) {
    // Left running, the watch would report an interruption for an ad that is on screen, and
    // replace its object.
    StopRoutine(openWatch);
    Log::Info("[PAGAppOpen]-[interaction]:show");
    AdLog::Info("==>Show ad {}  success! <==", adFomart());
    RaiseFor(ID, AdUnitEvent::OnShowed, pangleAdUnits[ID]);
    isUnitShowed = true;
    InvokeCallback(IndexOf(UnitId(ID)), AdUnitState::Open);
}

void AdUnitModuleAoa_Pangle::OnClicked(int ID) {
    Log::Info("[PAGAppOpen]-[interaction]:click");
    AdLog::Info("==>Click ad {} success! <==", adFomart());
    RaiseFor(ID, AdUnitEvent::OnClick, pangleAdUnits[ID]);
    InvokeCallback(IndexOf(UnitId(ID)), AdUnitState::Click);
}

void AdUnitModuleAoa_Pangle::OnDismissed(int ID) {
    Log::Info("[PAGAppOpen]-[interaction]:dismiss");
    AdLog::Info("==> ad {} close! <==", adFomart());
    // Handlers receive the ad that was closed, so this comes before Load puts a new one in the
    // map.
    RaiseFor(ID, AdUnitEvent::OnClosed, pangleAdUnits[ID]);
    // Cleared before the callback, which may ask for another full-screen ad at once.
    isUnitShowed = false;
    InvokeCallback(ID, AdUnitState::Closed);
    Load(ID);
}

void AdUnitModuleNative_Pangle::InitUnits(const std::vector<std::string>& unitIDs) {
    // One listener serves all units and captures nothing, so its log lines do not tell the units
    // apart.
    const pangle::Listener listener{
        .loaded = [] { Log::Info("[PAGNative]-[Load]:success"); },
        .loadFailed =
            [](int code, const std::string& message) {
                Log::Info("[PAGNative]-[Load]:failed, code ={}, error message = {}", code, message);
            },
        .showed = [] { Log::Info("[PAGNative]-[interaction]:show"); },
        .clicked = [] { Log::Info("[PAGNative]-[interaction]:click"); },
        .dismissed = [] { Log::Info("[PAGNative]-[interaction]:dismiss"); },
    };
    for (const int ID : AllIndices(unitIDs)) {
        nativeAds[ID] = services::Get<pangle::Sdk>().CreateNativeAd(UnitId(ID), listener);
        Load(ID);
    }
}

void AdUnitModuleNative_Pangle::Load(int ID) {
    // The index is checked first because at() throws when there is no entry.
    if (CheckID(ID))
        nativeAds.at(ID)->Load({});
}

bool AdUnitModuleNative_Pangle::IsLoaded(int ID) {
    return nativeAds.contains(ID) && nativeAds[ID]->IsLoaded();
}

void AdUnitModuleNative_Pangle::Show(int ID, const AdCallback& callback, const AdPlacement& requestPlacement) {
    if (!Accept(ID, callback, requestPlacement))
        return;
    nativeAds[ID]->SetPosition(0, 0);
    nativeAds[ID]->Show();
}

void AdUnitModuleNative_Pangle::Hide(int ID) {
    if (!CheckID(ID))
        return;
    // The object stays in the map after Destroy, and the same one is loaded again for the next
    // show.
    nativeAds.at(ID)->Destroy();
    Load(ID);
}

} // namespace gloomers::KEVO
