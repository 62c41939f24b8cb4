/*
 * Runs the load, show and close cycle of AdMob's full-screen ads around `unitObjs`, which maps a
 * unit's index to the ad it holds. Load requests an ad, and the answer comes back through the
 * completion in RequestAd, which either stores the ad with its listeners or takes the failure
 * path. The notices of a shown ad raise the bridge's events and keep `isUnitShowed` up to date.
 * Both ways in which a show can end, dismissal and display failure, lead back to Load.
 */
#include "ads/units/admob/AdmobFullScreenModule.h"

#include "ads/bridge/AdLog.h"

namespace gloomers::KEVO {

void AdmobFullScreenModule::InitUnits(const std::vector<std::string>& unitIDs) {
    for (const int ID : FirstIndices(unitIDs))
        Load(ID);
}

bool AdmobFullScreenModule::IsLoaded(int ID) {
    const auto ad = unitObjs.find(ID);
    return ad != unitObjs.end() && ad->second && ad->second->CanShow();
}

void AdmobFullScreenModule::Load(int ID) {
    LogStartLoad(ID);
    // An ad that can still be shown is kept, so a repeated call sends no request.
    if (IsLoaded(ID))
        return;
    // The slot is emptied before the old ad is destroyed, so the unit counts as not loaded until
    // the new ad arrives. On a unit's first load, `[]` creates the slot with a null pointer and
    // there is nothing to destroy.
    if (const AdObject spent = std::exchange(unitObjs[ID], nullptr))
        spent->Destroy();
    RequestAd(ID);
}

void AdmobFullScreenModule::RequestAd(int ID) {
    const auto completion = [this, ID](const AdObject& ad, const std::optional<admob::Error>& error) {
        if (ad && !error)
            OnAdLoaded(ID, ad);
        else
            OnAdLoadFailedEvent(ID, error);
    };
    Sdk().LoadFullScreen(sdkFormat, UnitId(ID), Receive(completion));
}

void AdmobFullScreenModule::OnAdLoaded(int ID, const AdObject& ad) {
    AdLog::Info("==>Load ad {} success! <==", adFomart());
    ReportLoaded(ID, ad->Response());
    ResetFailures(ID);
    ad->Listen({
        .paid = Receive([this, ID](const admob::PaidValue& value) { OnAdPaid(ID, value); }),
        .impression = Receive([this] { OnAdImpression(); }),
        .clicked = Receive([this, ID] { OnAdClickedEvent(ID); }),
        .opened = Receive([this, ID] { OnAdDisplayedEvent(ID); }),
        .closed = Receive([this, ID] { OnAdDismissedEvent(ID); }),
        .showFailed = Receive([this, ID](const admob::Error& error) { OnAdDisplayFailedEvent(ID, error); }),
    });
    // Stored only after its listeners are attached, so an ad found in the map already reports its
    // notices.
    unitObjs[ID] = ad;
}

void AdmobFullScreenModule::ReportLoaded(int ID, const admob::ResponseInfo& response) {
    RaiseFor(ID, AdUnitEvent::OnLoaded, response);
}

void AdmobFullScreenModule::OnAdLoadFailedEvent(int ID, const std::optional<admob::Error>& error) {
    ReportLoadFailed(ID, error.value_or(admob::Error{-1, "The load ended with neither an ad nor an error."}));
    // CountFailure supplies the wait before the next try; OnAdLoaded resets the count.
    if (RetriesFailedLoads())
        QueueLoadAfter(ID, CountFailure(ID));
}

void AdmobFullScreenModule::OnAdDisplayedEvent(int ID) {
    AdLog::Info("==>Show ad {}  success! <==", adFomart());
    isUnitShowed = true;
    RaiseFor(ID, AdUnitEvent::OnShowed, unitObjs[ID]);
    InvokeCallback(ID, AdUnitState::Open);
}

void AdmobFullScreenModule::OnAdClickedEvent(int ID) {
    ReportClick(ID, unitObjs[ID]);
}

void AdmobFullScreenModule::OnAdDisplayFailedEvent(int ID, const admob::Error& error) {
    AdLog::Error("==>show ad {} failed, code: {} <==", adFomart(), error.code);
    RaiseFor(ID, AdUnitEvent::OnShowFailed, error.message);
    isUnitShowed = false;
    InvokeCallback(ID, AdUnitState::Interupt);
    Load(ID);
}

void AdmobFullScreenModule::OnAdDismissedEvent(int ID) {
    AdLog::Info("==> ad {} - ID:{} close! <==", adFomart(), UnitId(ID));
    isUnitShowed = false;
    // The event carries the closed ad, so it must be raised before Load, which may destroy that ad
    // and clear its slot.
    RaiseFor(ID, AdUnitEvent::OnClosed, unitObjs[ID]);
    ReportClosed(ID);
    Load(ID);
}

} // namespace gloomers::KEVO
