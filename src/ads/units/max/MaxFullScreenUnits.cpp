/*
 * Gives MAX's rewarded, interstitial and app open formats their log texts and their own endings to
 * a show. MaxModule handles the logging, the events and `isUnitShowed`, then calls the hooks
 * overridden here, which decide when the next load starts and in which order the caller hears
 * `Closed` and `Watched`.
 */
#include "ads/units/max/MaxFullScreenUnits.h"

namespace gloomers::KEVO {
namespace {

constexpr const char* InitLine = "==> {0} Ad {1} init! <==";

// MaxModule::Say fills the placeholders: {0} is the log prefix, {1} the format's name, {2} the
// unit's id and {3} the error's code name, which is empty for lines without an error. The patterns
// are parsed at run time, so a mistake in one shows only when it is logged.
constexpr MaxLogLines RewardLines{
    .init = InitLine,
    .loaded = " {0} ==> {1} ad loaded {2} <==",
    .loadFailed = " {0} ==> {1} ad {2} load fail error: {3} <==",
    .clicked = " {0} ==> {1} ad {2} clicked!!! <==",
    .paid = " {0} ==> {1} ad {2} paid!!! <==",
    .displayed = " {0} ==> {1} ad {2} showed!!! <==",
    .displayFailed = " {0} ==> {1} ad {2} show fail error: {3} <==",
    .hidden = " {0} ==> {1} ad {2} closed!!! <==",
};

constexpr MaxLogLines InterLines{
    .init = InitLine,
    .loaded = "{0}==> Interstitial loaded <==",
    .loadFailed = "{0}==> Interstitial failed to load with error code: {3} <==",
    .clicked = "{0}==> {1} ad clicked <==",
    .paid = "{0}{0}==> Interstitial Paid <==",
    .displayed = "{0}==> Interstitial show! <==",
    .displayFailed = "{0}==> Interstitial failed to display with error code: {3} <==",
    .hidden = "{0}{0}==> Interstitial dismissed <==",
};

constexpr MaxLogLines AoaLines{
    .init = InitLine,
    .loaded = "{0}==>Load ad {1} success! <==",
    .loadFailed = "{0}==>Load ad {1}  failed, code: {3} <==",
    .clicked = "{0}==>Click ad {1} success! <==",
    .paid = "{0}==> ad {1} paid! <==",
    .displayed = "{0}==>Show ad {1}  success! <==",
    .displayFailed = "{0}==>show ad {1} failed, code: {3} <==",
    .hidden = "{0}==> ad {1} close! <==",
};

} // namespace

void MaxFullScreenModule::Load(int ID) {
    if (CheckID(ID))
        RequestAd(ID);
}

bool MaxFullScreenModule::IsLoaded(int ID) {
    // The order matters: the index is checked before it is turned into an id, and readiness is
    // asked only of an initialized SDK.
    return CheckID(ID) && Sdk().IsInitialized() && Sdk().IsReady(sdkFormat, UnitId(ID));
}

void MaxFullScreenModule::Show(int ID, const AdCallback& callback, const AdPlacement& requestPlacement) {
    if (!Accept(ID, callback, requestPlacement))
        return;
    isUnitShowed = true;
    Sdk().Show(sdkFormat, UnitId(ID));
}

AdUnitmoduleReward_Max::AdUnitmoduleReward_Max() : MaxFullScreenModule(max::Format::Rewarded, RewardLines) {}

void AdUnitmoduleReward_Max::AfterDisplayed(int ID) {
    // One flag serves all of the module's units. Clearing it at the start of a display keeps an
    // earlier show's reward from paying for this one.
    isRewarded = false;
    MaxFullScreenModule::AfterDisplayed(ID);
}

void AdUnitmoduleReward_Max::AfterDisplayFailed(int ID) {
    // The reload starts at once, without a count or a wait.
    if (Config().KeepsTrying(adFomart()))
        Load(ID);
    InvokeCallback(ID, AdUnitState::Interupt);
}

void AdUnitmoduleReward_Max::AfterHidden(int ID, const max::AdInfo& info) {
    // The early load does not disturb the reward, since only a new display clears `isRewarded`.
    Load(ID);
    // `info` is copied because the reference may be gone when the job runs. `isRewarded` is read
    // only then: a reward notice 0.1 seconds after the close still pays, one after 0.3 seconds
    // does not.
    AfterRealTime(CloseDelay, [this, ID, info] {
        InvokeCallback(ID, AdUnitState::Closed);
        if (!isRewarded)
            return;
        Say(Log::Level::Info, " {0} ==> {1} ad {2} rewarded!!! <==", ID);
        RaiseFor(ID, AdUnitEvent::OnRewarded, info);
        InvokeCallback(ID, AdUnitState::Watched);
    });
}

AdUnitModuleInter_Max::AdUnitModuleInter_Max() : MaxFullScreenModule(max::Format::Interstitial, InterLines) {}

void AdUnitModuleInter_Max::Hide(int ID) {
    if (CheckID(ID))
        MaxFullScreenModule::Hide(ID);
}

void AdUnitModuleInter_Max::AfterLoadFailed(int ID, const max::ErrorInfo&) {
    if (Config().KeepsTrying(adFomart()))
        LoadAfter(ID, CountFailure(ID));
}

void AdUnitModuleInter_Max::AfterDisplayFailed(int ID) {
    InvokeCallback(ID, AdUnitState::Interupt);
    // Unlike the reload after a failed load, this one does not depend on KeepsTrying.
    LoadAfter(ID, BackOff(ID));
}

void AdUnitModuleInter_Max::AfterHidden(int ID, const max::AdInfo&) {
    AfterRealTime(CloseDelay, [this, ID] {
        InvokeCallback(ID, AdUnitState::Closed);
        InvokeCallback(ID, AdUnitState::Watched);
    });
    // Runs before the delayed job above, so the next ad is already requested when the caller hears
    // `Closed`.
    Load(ID);
}

AdUnitModuleAoa_Max::AdUnitModuleAoa_Max() : MaxFullScreenModule(max::Format::AppOpen, AoaLines) {}

void AdUnitModuleAoa_Max::Show(int ID, const AdCallback& callback, const AdPlacement&) {
    if (Accept(ID, callback, std::nullopt))
        Sdk().Show(sdkFormat, UnitId(ID));
}

void AdUnitModuleAoa_Max::AfterDisplayFailed(int ID) {
    InvokeCallback(ID, AdUnitState::Interupt);
    // Loads again at once, with neither a wait nor a look at KeepsTrying.
    Load(ID);
}

void AdUnitModuleAoa_Max::AfterHidden(int ID, const max::AdInfo&) {
    InvokeCallback(ID, AdUnitState::Closed);
    Load(ID);
}

} // namespace gloomers::KEVO
