/*
 * Holds one AdMob view for each unit and turns its notices into the module's steps. CreateView
 * attaches the listeners, and both load results meet in FinishLoad: success resets the failure
 * count and calls OnAdLoaded, while failure raises the count and calls RetryAfter.
 */
#include "ads/units/admob/AdmobViewModule.h"

#include "ads/bridge/AdLog.h"

namespace gloomers::KEVO {

std::shared_ptr<admob::View> AdmobViewModule::ViewOf(int ID) const {
    const auto view = unitObjs.find(ID);
    return view == unitObjs.end() ? nullptr : view->second;
}

admob::View& AdmobViewModule::CreateView(int ID, admob::ViewSize size, admob::Position position) {
    if (const auto replaced = ViewOf(ID))
        replaced->Destroy();
    const auto& view = unitObjs[ID] = Sdk().CreateView(UnitId(ID), size, position);

    // A load's notice may still be in the queue when its view is replaced, and says nothing about the new one.
    const auto finishLoad = [this, ID, sender = std::weak_ptr(view)](const std::optional<admob::Error>& error = {}) {
        // The weak pointer keeps the listener from holding its own view alive. A replaced view
        // that is already gone locks to null, which does not equal the unit's present view, so its
        // notice is dropped.
        if (sender.lock() == ViewOf(ID))
            FinishLoad(ID, error);
    };
    view->Listen({
        .loaded = Receive(finishLoad),
        .loadFailed = Receive(finishLoad),
        .paid = Receive([this, ID](const admob::PaidValue& value) { OnAdPaid(ID, value); }),
        .impression = Receive([this, ID] { OnAdImpression(ID); }),
        .clicked = Receive([this, ID] { ReportClick(ID, {}); }),
        .opened = Receive([this, ID] { OnContentOpened(ID); }),
        .closed = Receive([this, ID] { OnContentClosed(ID); }),
    });
    // The map owns the view, so the reference should not be kept beyond the unit's next
    // CreateView.
    return *view;
}

void AdmobViewModule::FinishLoad(int ID, const std::optional<admob::Error>& error) {
    if (error) {
        ReportLoadFailed(ID, *error);
        RetryAfter(ID, CountFailure(ID));
        return;
    }
    AdLog::Info("==>Load ad {}  loaded ", adFomart());
    RaiseFor(ID, AdUnitEvent::OnLoaded);
    ResetFailures(ID);
    OnAdLoaded(ID);
}

void AdmobViewModule::QueueInTimerSlot(float seconds, Job step) {
    Post([this, seconds, step = std::move(step)] {
        // The old wait is stopped before its id is overwritten, because afterwards nothing here
        // could stop it.
        StopTimerSlot();
        timerSlot = After(seconds, step);
    });
}

void AdmobViewModule::RetryAfter(int ID, float seconds) {
    QueueInTimerSlot(seconds, [this, ID] { Load(ID); });
}

void AdmobViewModule::OnAdImpression(int) {
    Log::Info("Banner view recorded an impression.");
}

void AdmobViewModule::OnContentOpened(int) {
    Log::Info("Banner view full screen content opened.");
}

void AdmobViewModule::OnContentClosed(int) {
    Log::Info("Banner view full screen content closed.");
}

} // namespace gloomers::KEVO
