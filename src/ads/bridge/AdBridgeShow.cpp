/*
 * Takes a show request from the caller to the network that serves it. A request first passes the
 * checks in Refusal. One that is turned down ends in a posted `None` and an OnShowFailed event,
 * while one that passes has its callback wrapped in layers, hears PreOpen at once and goes to the
 * network. The wrapped callback is what later restarts the capping times and brings up the no-ad
 * notice, so both depend on the network reporting its states through it. Hide, load and query
 * calls go straight to the network that GetModule picks.
 */
#include "ads/bridge/AdBridge.h"

#include "ads/bridge/AdUnitModule.h"
#include "ads/bridge/Init_.h"
#include "ads/bridge/TopCanvas.h"
#include "ads/bridge/YontaMainThread.h"
#include "ads/native/AdNativeObject_UI.h"
#include "ads/units/admob/AdUnitModuleNative_Admob.h"
#include "engine/scene/Template.h"

#include <algorithm>

namespace gloomers::KEVO {
namespace {

// Formats that share one capping clock: closing an ad of one of them restarts the times of all
// three.
constexpr std::initializer_list<AD_TYPE> FullScreenFormats{AD_TYPE::Inter, AD_TYPE::Aoa, AD_TYPE::Reward};

// Posts the states of a finished ad without showing one. `Closed` comes before `Watched`, so a
// callback must not count on hearing `Watched` first.
void AnswerWithoutAd(AD_TYPE adType, int ID, const AdCallback& callback) {
    AdLog::Info("==> Cheat ad {}!", adType);
    for (const AdUnitState state : {AdUnitState::Open, AdUnitState::Closed, AdUnitState::Watched})
        PostState(callback, ID, state);
}

// Runs the caller's code inside ShowAd. An exception derived from std::exception is logged here,
// because it would otherwise leave ShowAd before the network got the request.
void AnnouncePreOpen(const AdCallback& callback, int ID) {
    try {
        if (callback)
            callback(ID, AdUnitState::PreOpen);
    } catch (const std::exception& failure) {
        Log::Error("Error on invoke PreOpen: {}", failure.what());
    }
}

} // namespace

void AdBridge::ShowAd(AD_TYPE adType, int ID, AdCallback callback, bool isShowNoAd, const AdPlacement& placement,
                      bool ignoreCapping) {
    // This branch comes before the module lookup, so it skips capping, the load check, PreOpen and
    // the events. Rewarded ads take the full path even in a cheat build.
    if (KEVO_Data::Current().CHEAT_BUILD && adType != AD_TYPE::Reward) {
        AnswerWithoutAd(adType, ID, callback);
        return;
    }
    AdLog::Info("==> AdBridge Call Show Ad {}!", adType);
    Init_& network = GetModule(adType, ID);
    // The event's first value here is the unit's index as an int, whereas AdUnitModule::RaiseFor
    // puts the unit's id string there. A handler of OnShowFailed has to cope with both.
    if (const std::optional<std::string> reason = Refusal(network, adType, ID, isShowNoAd, ignoreCapping)) {
        PostState(callback, ID, AdUnitState::None);
        network.EventCallback(adType, AdUnitEvent::OnShowFailed, {ID, *reason, ValueOf(placement)});
        return;
    }
    // With ignoreCapping the request neither obeys the capping time nor restarts it.
    if (!ignoreCapping)
        callback = WithCappingRestart(adType, ID, std::move(callback));
    // Wrapped last, so this layer is the outermost: on `Interupt` the notice comes up before the
    // caller's callback runs.
    if (isShowNoAd)
        callback = WithNoAdNotice(std::move(callback));
    AnnouncePreOpen(callback, ID);
    network.ShowAsync(adType, std::move(callback), ID, placement);
}

// The order of the checks decides which reason is reported. A unit that is both capped and not
// loaded gives "Capping_time" and brings up no notice, even with isShowNoAd, since the notice
// belongs to the second check.
std::optional<std::string> AdBridge::Refusal(Init_& network, AD_TYPE adType, int ID, bool isShowNoAd,
                                             bool ignoreCapping) {
    if (float remain = 0; !ignoreCapping && !checkCappingTime(remain, adType, ID)) {
        AdLog::Info("==> {} still capping time in {} seconds!", adType, remain);
        return "Capping_time";
    }
    // Banners pass without being loaded, and AdUnitModule::Accept makes the same exception.
    if (adType != AD_TYPE::Banner && !network.IsAdLoaded(adType, ID)) {
        if (isShowNoAd)
            ShowNoAdNotice();
        AdLog::Info("==> Ad {}_{} not loaded yet !", adType, network.adNetWork());
        return "AD_not_ready";
    }
    if (IsAnyUnitShowing(adType)) {
        AdLog::Info("==> Other ad showing, skip this {} !", adType);
        return "Another_AD_showing";
    }
    return std::nullopt;
}

// A format outside FullScreenFormats restarts its own unit's time straight away, before the
// network is asked to show anything. For the others the time runs from `Closed`, so the seconds
// spent watching don't count towards the wait, and an ad that ends in `Interupt` without closing
// leaves the times alone.
AdCallback AdBridge::WithCappingRestart(AD_TYPE adType, int ID, AdCallback callback) {
    if (std::ranges::count(FullScreenFormats, adType) == 0) {
        ResetCappingTime(ID, adType);
        return callback;
    }
    return [bridge = Ref(this), callback = std::move(callback)](int unit, AdUnitState state) {
        if (callback)
            callback(unit, state);
        if (state == AdUnitState::Closed)
            bridge->ResetCappingTime(FullScreenFormats);
    };
}

// States other than `Interupt` pass through unchanged. The notice is held back while the world is
// being torn down, because ShowNoAdNotice may create scene objects.
AdCallback AdBridge::WithNoAdNotice(AdCallback callback) {
    return [bridge = Ref(this), callback = std::move(callback)](int unit, AdUnitState state) {
        if (state == AdUnitState::Interupt && !World::Current().IsTearingDown())
            bridge->ShowNoAdNotice();
        if (callback)
            callback(unit, state);
    };
}

void AdBridge::ShowNoAdNotice() {
    if (FindCanvas())
        noAdText->SetActive(true);
}

// When there is no view for the index it returns without raising any event. Otherwise the view is
// placed only once the `Open` state arrives, through the ordinary ShowAd with its capping and load
// checks.
void AdBridge::ShowAd(Transform& parent, int ID, const AdPlacement& placement, float MinX, float MinY, float MaxX,
                      float MaxY) {
    const DictNativeObject* views = getNativeObject();
    if (!views || !views->contains(ID) || !views->at(ID))
        return;
    // The callback can run after this call has returned, so it holds the view, the parent and the
    // bounds by value or Ref, not by reference to the parameters.
    const auto placeView = [=, view = views->at(ID), slot = Ref(parent)](int, AdUnitState state) {
        if (state == AdUnitState::Open)
            view->Show(*slot, ID, MinX, MinY, MaxX, MaxY);
    };
    ShowAd(AD_TYPE::Native, ID, placeView, /*isShowNoAd=*/false, placement);
}

// The cast gives null both when there is no native module and when the module in place is of
// another class, such as another network's. The pointer leads into the module's own map, so fetch
// it anew rather than keep it.
const DictNativeObject* AdBridge::getNativeObject() {
    if (!FindInitialiser(AD_NETWORK::Admob))
        return nullptr;
    auto* module = dynamic_cast<AdUnitModuleNative_Admob*>(GetModule(AD_NETWORK::Admob).FindModule(AD_TYPE::Native));
    return module ? &module->NativeObjects() : nullptr;
}

// A hide that comes before the network is ready is dropped with a warning and isn't repeated
// later.
void AdBridge::HideAd(AD_TYPE adType, int ID) {
    Init_& network = GetModule(adType, ID);
    if (network.isInitDone()) {
        network.Hide(adType, ID);
        return;
    }
    Log::Warning("Module {} not init done yet! can't hide {} - ID {}."
                 "If this not affect your logic then all be fine! Ignore this!",
                 network.adNetWork(), adType, ID);
}

void AdBridge::LoadAd(AD_TYPE adType, int ID) {
    GetModule(adType, ID).Load(adType, ID);
}

bool AdBridge::IsAdLoaded(AD_TYPE adType, int ID) {
    Init_& network = GetModule(adType, ID);
    AdLog::Info("==>check ad loaded {}", network.adNetWork());
    return network.IsAdLoaded(adType, ID);
}

// Banners and rectangles may appear beside a full-screen ad. Every other format is held back by
// one on any network, not just its own.
bool AdBridge::IsAnyUnitShowing(AD_TYPE currentAdType) const {
    if (currentAdType == AD_TYPE::Banner || currentAdType == AD_TYPE::MRecs)
        return false;
    return std::ranges::any_of(initModules, [](const Ref<Init_>& network) { return network->IsAnyUnitShowed(); });
}

// The notice and the canvas are made separately, each only if missing. The notice starts inactive,
// so a call that merely prepares it shows nothing.
bool AdBridge::FindCanvas() {
    if (!noAdText) {
        const Template notice = Templates::Find("AD/NoAd");
        if (!notice)
            return false;
        noAdText = notice.Instantiate();
        noAdText->SetActive(false);
    }
    if (!topCanvas)
        topCanvas = CreateTopCanvas();
    // Done on every call, so that a newly made canvas also receives a notice that already existed.
    noAdText->GetTransform().SetParent(&topCanvas->GetTransform(), Keep::LocalPose);
    return true;
}

} // namespace gloomers::KEVO
