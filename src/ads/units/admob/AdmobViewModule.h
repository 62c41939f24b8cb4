#pragma once

#include "ads/units/admob/AdmobModule.h"

namespace gloomers::KEVO {

/// The core of AdMob's banners and rectangles: one view for each unit, and its notices.
class AdmobViewModule : public AdmobModule {
protected:
    /// Null for a unit that has none.
    std::shared_ptr<admob::View> ViewOf(int ID) const;
    /// Destroys the view that it replaces.
    admob::View& CreateView(int ID, admob::ViewSize size, admob::Position position);

    /// Queues the start of a wait in the module's one timer slot, which stops the wait of whichever unit held it.
    void QueueInTimerSlot(float seconds, Job step);
    void StopTimerSlot() { StopRoutine(timerSlot); }

    virtual void OnAdLoaded(int ID) = 0;
    virtual void RetryAfter(int ID, float seconds);
    // These only log unless they are extended.
    virtual void OnAdImpression(int ID);
    virtual void OnContentOpened(int ID);
    virtual void OnContentClosed(int ID);

private:
    void FinishLoad(int ID, const std::optional<admob::Error>& error);

    std::map<int, std::shared_ptr<admob::View>> unitObjs;
    RoutineId timerSlot = RoutineId::None;
};

} // namespace gloomers::KEVO
