#pragma once

#include "ads/bridge/Init_.h"
#include "ads/bridge/YontaMainThread.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace gloomers {

/// Loads, shows and hides the units of one format on one network. It holds what all modules share: the request being
/// shown, reporting, the retry schedule and the hand-over to the main thread.
///
/// `ID` is a unit's index among all the format's units, whatever their network. Waits count game time.
class AdUnitModule : public Component {
public:
    /// Starts on the given units. Throws when they cannot be served, for instance when one is listed twice.
    AdUnitModule& Init(KEVO::Init_& owner, KEVO::AD_TYPE format, const std::vector<std::string>& unitIDs);

    virtual void Load(int ID) = 0;
    virtual bool IsLoaded(int ID) = 0;
    virtual void Show(int ID, const KEVO::AdCallback& callback, const KEVO::AdPlacement& requestPlacement) = 0;
    /// Throws NotImplementedError unless the format can be hidden.
    virtual void Hide(int ID);

    /// Whether the unit exists and is this network's to serve. The test network serves every network's.
    bool CheckID(int ID) const;
    /// Tells the callback of the request being shown. What it throws is logged.
    void InvokeCallback(int ID, KEVO::AdUnitState state);

    KEVO::AD_TYPE adFomart() const { return format; }
    /// A full-screen ad of this module is up.
    bool IsUnitShowed() const { return isUnitShowed; }

protected:
    virtual void InitUnits(const std::vector<std::string>& unitIDs) = 0;

    KEVO::KEVO_Data& Config() const { return moduleSDK->Config(); }
    const KEVO::AdUnitData& Unit(int ID) const { return Config().Units(format).at(ID); }
    const std::string& UnitId(int ID) const { return Unit(ID).UnitId; }
    /// The first unit with this id; -1 when there is none.
    int IndexOf(const std::string& unitId) const;
    /// The first index of each id. Throws for an id that is given twice.
    std::vector<int> FirstIndices(const std::vector<std::string>& unitIDs) const;
    /// Every index whose id is among these.
    std::vector<int> AllIndices(const std::vector<std::string>& unitIDs) const;

    /// The first step of a show: takes the request on, or answers `None` through the queue and returns false.
    bool Accept(int ID, const KEVO::AdCallback& callback, const KEVO::AdPlacement& requestPlacement);
    void Raise(KEVO::AdUnitEvent event, KEVO::AdEventData datas);
    /// Raises the event with the usual data: the unit's id, `detail` and the placement.
    void RaiseFor(int ID, KEVO::AdUnitEvent event, KEVO::AdValue detail = {});

    /// Wraps a handler for a network, which may call it on any thread.
    template <class Handler>
    auto Receive(Handler handler) const {
        return KEVO::YontaMainThread::Receive(*this, std::move(handler));
    }
    void Post(KEVO::Job job) const { KEVO::YontaMainThread::Post(*this, std::move(job)); }

    /// Seconds until the unit's next attempt: 2 to the power of its failures in a row, 64 at most.
    float BackOff(int ID);
    /// Counts a failed load, and returns the back-off that follows it.
    float CountFailure(int ID);
    void ResetFailures(int ID) { failures[ID] = 0; }
    /// Game seconds, which stand still while the game is paused.
    RoutineId After(float seconds, KEVO::Job step);
    /// Real seconds: for what the end of a show owes, which a paused game must still get.
    RoutineId AfterRealTime(float seconds, KEVO::Job step);
    /// A load after real seconds, so that a screen which holds the game (the death screen) still gets its ad.
    RoutineId LoadAfter(int ID, float seconds);
    /// The same, with a wait that starts in a queued job.
    void QueueLoadAfter(int ID, float seconds);

    /// The bridge's period for this format or unit, which view formats read as the time between refreshes.
    bool HasRefreshEntry() const;
    std::optional<float> RefreshTime(int ID) const;

    bool isUnitShowed = false;
    KEVO::AdCallback unitCallback;
    KEVO::AdPlacement placement = "none";

private:
    KEVO::AD_TYPE format = KEVO::AD_TYPE::Aoa;
    Ref<KEVO::Init_> moduleSDK;
    std::map<int, int> failures;
};

} // namespace gloomers
