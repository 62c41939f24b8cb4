/*
 * Sets the rewarded, interstitial and app open formats apart from the shared full-screen cycle.
 * They differ in when a show starts to count, in how `Watched` reaches the caller and in how long
 * a loaded ad stays usable. Show reads `unitObjs` only once Accept has agreed.
 */
#include "ads/units/admob/AdmobFullScreenUnits.h"

#include "ads/bridge/AdLog.h"
#include "engine/scene/Time.h"

namespace gloomers::KEVO {

void AdUnitModuleReward_Admob::Show(int ID, const AdCallback& callback, const AdPlacement& requestPlacement) {
    if (!Accept(ID, callback, requestPlacement))
        return;
    isUnitShowed = true;
    // The lambda keeps its own copy of the callback, so the reward goes to the caller of this very
    // show.
    unitObjs[ID]->Show(Receive([this, ID, callback] { OnRewardEarned(ID, callback); }));
}

void AdUnitModuleReward_Admob::OnRewardEarned(int ID, const AdCallback& callback) {
    Log::Guarded("a reward callback", [&] {
        if (callback)
            callback(ID, AdUnitState::Watched);
        Raise(AdUnitEvent::OnRewarded, {UnitId(ID)});
    });
}

void AdUnitModuleInter_Admob::Show(int ID, const AdCallback& callback, const AdPlacement& requestPlacement) {
    if (!Accept(ID, callback, requestPlacement))
        return;
    // Set ahead of the display notice, so the unit counts as showing from the request on. The base
    // class clears it on dismissal or display failure.
    isUnitShowed = true;
    unitObjs[ID]->Show({});
}

void AdUnitModuleInter_Admob::ReportClosed(int ID) {
    InvokeCallback(ID, AdUnitState::Closed);
    InvokeCallback(ID, AdUnitState::Watched);
}

bool AdUnitModuleAoa_Admob::IsLoaded(int ID) {
    // The base class's Load asks this override, so an expired ad is destroyed and replaced there
    // like a spent one.
    return AdmobFullScreenModule::IsLoaded(ID) && Time::Calendar() < expireTimes[ID];
}

void AdUnitModuleAoa_Admob::Show(int ID, const AdCallback& callback, const AdPlacement&) {
    if (Accept(ID, callback, std::nullopt))
        unitObjs[ID]->Show({});
}

void AdUnitModuleAoa_Admob::RequestAd(int ID) {
    Log::Info("Loading the app open ad.");
    AdmobFullScreenModule::RequestAd(ID);
}

void AdUnitModuleAoa_Admob::OnAdLoadFailedEvent(int ID, const std::optional<admob::Error>& error) {
    Log::Error("app open ad failed to load an ad with error : {}", error ? error->ToString() : "");
    AdmobFullScreenModule::OnAdLoadFailedEvent(ID, error);
}

void AdUnitModuleAoa_Admob::ReportLoaded(int ID, const admob::ResponseInfo& response) {
    constexpr std::chrono::hours ShelfLife{4};
    Raise(AdUnitEvent::OnLoaded, {UnitId(ID), response});
    // OnAdLoaded calls this before it stores the ad, so the expiry time is in place when IsLoaded
    // first finds it. An ad loaded at 10:00 is usable until just before 14:00.
    expireTimes[ID] = Time::Calendar() + ShelfLife;
}

void AdUnitModuleAoa_Admob::OnAdImpression() {
    Log::Info("App open ad recorded an impression.");
}

void AdUnitModuleAoa_Admob::OnAdClickedEvent(int ID) {
    AdLog::Info("==>Click open/resume success! <==");
    AdmobFullScreenModule::OnAdClickedEvent(ID);
}

} // namespace gloomers::KEVO
