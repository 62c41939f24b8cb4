/*
 * Connects MAX's notices, which name a unit by its id, to handlers that work with unit indices.
 * InitUnits registers one set of listeners for the whole format and then starts each unit. The
 * handlers for loading, display, clicks and closing log first, raise the event, update the shared
 * state and call their hook last, so a subclass reacts to a settled state.
 */
#include "ads/units/max/MaxModule.h"

#include "ads/tracking/TrackingDefault.h"
#include "services/Services.h"

namespace gloomers::KEVO {

using Log::Level;

max::Sdk& MaxModule::Sdk() {
    return services::Get<max::Sdk>();
}

// Record is deduced from the handler, so one template serves both ad and error notices. A call
// through a member pointer is still virtual: OnRewardReceived reaches the subclass's override.
template <class Record>
auto MaxModule::ForUnit(void (MaxModule::*handler)(int, const Record&)) {
    return Receive([this, handler](const std::string& unitId, const Record& record) {
        // A negative index means that the id is not one of this module's units, and the notice is
        // dropped.
        if (const int ID = IndexOf(unitId); ID >= 0)
            (this->*handler)(ID, record);
    });
}

void MaxModule::InitUnits(const std::vector<std::string>& unitIDs) {
    const std::vector<int> indices = FirstIndices(unitIDs);
    // At least one unit is required: `at` throws on an empty list.
    Say(Level::Info, lines.init, indices.at(0));
    // The listeners are in place before the units start, so that no notice of a first load is
    // missed.
    Sdk().Listen(sdkFormat, {
                                .loaded = ForUnit(&MaxModule::OnLoaded),
                                .loadFailed = ForUnit(&MaxModule::OnLoadFailed),
                                .displayFailed = ForUnit(&MaxModule::OnDisplayFailed),
                                .displayed = ForUnit(&MaxModule::OnDisplayed),
                                .clicked = ForUnit(&MaxModule::OnClicked),
                                .hidden = ForUnit(&MaxModule::OnHidden),
                                .rewardReceived = ForUnit(&MaxModule::OnRewardReceived),
                                .revenuePaid = ForUnit(&MaxModule::OnRevenuePaid),
                                .expanded = ForUnit(&MaxModule::OnExpanded),
                                .collapsed = ForUnit(&MaxModule::OnCollapsed),
                            });
    for (const int ID : indices)
        InitUnit(ID);
}

void MaxModule::RequestAd(int ID) {
    AdLog::Info("==>Start load {} {} <==", adFomart(), UnitId(ID));
    Sdk().Load(sdkFormat, UnitId(ID));
}

void MaxModule::Say(Level level, const char* line, int ID, const std::string& error) const {
    // A null text is skipped, so a format may leave out lines that it does not need.
    if (line)
        Log::Write(level, fmt::format(fmt::runtime(line), CONSTANT::Prefix, adFomart(), UnitId(ID), error));
}

void MaxModule::LogLoadFailed(int ID, const max::ErrorInfo& error) const {
    Say(Level::Error, lines.loadFailed, ID, error.codeName);
}

void MaxModule::OnLoaded(int ID, const max::AdInfo& info) {
    Say(Level::Info, lines.loaded, ID);
    RaiseFor(ID, AdUnitEvent::OnLoaded, info);
    ResetFailures(ID);
    AfterLoaded(ID);
}

void MaxModule::OnLoadFailed(int ID, const max::ErrorInfo& error) {
    LogLoadFailed(ID, error);
    // The event carries the error's message, while the log line shows its code name.
    RaiseFor(ID, AdUnitEvent::OnLoadFailed, error.message);
    AfterLoadFailed(ID, error);
}

void MaxModule::OnDisplayed(int ID, const max::AdInfo& info) {
    Say(Level::Info, lines.displayed, ID);
    RaiseFor(ID, AdUnitEvent::OnShowed, info);
    // App open ads are marked as showing only here; for the other full-screen formats this repeats
    // what Show has set.
    isUnitShowed = true;
    AfterDisplayed(ID);
}

void MaxModule::OnDisplayFailed(int ID, const max::ErrorInfo& error) {
    Say(Level::Error, lines.displayFailed, ID, error.codeName);
    RaiseFor(ID, AdUnitEvent::OnShowFailed, error.message);
    // Cleared before the hook, so that the hook and whatever it calls find no ad showing.
    isUnitShowed = false;
    AfterDisplayFailed(ID);
}

void MaxModule::OnClicked(int ID, const max::AdInfo& info) {
    Say(Level::Info, lines.clicked, ID);
    RaiseFor(ID, AdUnitEvent::OnClick, info);
    InvokeCallback(ID, AdUnitState::Click);
    AfterClicked(ID, info);
}

void MaxModule::OnHidden(int ID, const max::AdInfo& info) {
    Say(Level::Info, lines.hidden, ID);
    RaiseFor(ID, AdUnitEvent::OnClosed, info);
    isUnitShowed = false;
    AfterHidden(ID, info);
}

void MaxModule::OnRevenuePaid(int ID, const max::AdInfo& info) {
    Say(Level::Info, lines.paid, ID);
    RaiseFor(ID, AdUnitEvent::OnPaid, info);
    // Tracking gets the same record as the event, and no hook follows.
    TrackingDefault::CheckMaxRev(info);
}

} // namespace gloomers::KEVO
