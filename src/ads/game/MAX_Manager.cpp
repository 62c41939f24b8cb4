/*
 * Drives the game's ads through the ad bridge and decides what follows each one. Init starts the
 * fetch of remote values, schedules the launch ad in a waiting routine and gives the bridge its
 * capping times. Full-screen requests mostly carry a callback wrapped by Hear, and these callbacks
 * move `isSplashShowing`. HideAppAd reads that flag, so that a pause does not request an
 * interstitial on top of an ad sequence in progress. OnApplicationPause also stores the time from
 * which ShowAOA measures its wait.
 */
#include "ads/game/MAX_Manager.h"

#include "ads/bridge/AdBridge.h"
#include "ads/game/HandleAppsflyer.h"
#include "ads/remote/FireBaseBridge.h"
#include "ads/remote/FirebaseRemoteData.h"
#include "engine/scene/Time.h"
#include "match/data/DataManager.h"

#include <memory>
#include <utility>

namespace gloomers {

using KEVO::AD_TYPE;
using KEVO::AdBridge;
using KEVO::AdUnitState;

namespace {

// The app-open unit for follow-up ads, apart from unit 0, which the launch ad and ShowAOA use.
constexpr int FollowUpUnit = 1;

bool IsOn(const ZovConfigValue& value) {
    return FirebaseRemoteData::Flag(value);
}

// These three states finish a request, while `Open` and `Watched` leave it running.
bool EndsRequest(AdUnitState state) {
    return state == AdUnitState::Closed || state == AdUnitState::None || state == AdUnitState::Interupt;
}

// Polls unit 0 once a frame without a time limit, so the awaiting routine stays suspended for as
// long as the unit is not loaded.
Routine WaitUntilLoaded(AD_TYPE format) {
    while (!AdBridge::Instant().IsAdLoaded(format, 0))
        co_await NextFrame{};
}

} // namespace

KEVO::AdCallback MAX_Manager::Hear(StateHandler handler) {
    // The handlers capture a bare `this`, and the bridge may call after the facade is destroyed,
    // so the Ref must be tested before the handler runs.
    return [self = Ref(this), handler = std::move(handler)](int, AdUnitState state) {
        if (self)
            handler(state);
    };
}

KEVO::AdCallback MAX_Manager::HearLastAd() {
    return Hear([this](AdUnitState state) {
        if (EndsRequest(state))
            isSplashShowing = false;
    });
}

void MAX_Manager::Init() {
    AdsManager::Init();
    KEVO::FireBaseBridge::Instant().FetchDataAsync();
    ScheduleLaunchAd();

    AdBridge& bridge = AdBridge::Instant();
    // The capping times are passed as functions, so each call reads the remote value of that
    // moment, including one that was fetched after Init.
    bridge.SetCappingTime([] { return static_cast<float>(FirebaseRemoteData::INTER_ADS_TIME()); }, AD_TYPE::Inter,
                          /*isShowStart=*/true);
    bridge.SetCappingTime(
        [] { return static_cast<float>(FirebaseRemoteData::Integer(FirebaseKeys::mrec_ad_capping_time())); },
        AD_TYPE::MRecs, /*isShowStart=*/true);
}

void MAX_Manager::ScheduleLaunchAd() {
    // The exchange reads the old flag and sets it in one step. If it was already set, an app-open
    // ad is scheduled in any case and the remote key decides only whether an interstitial follows.
    // If it was clear, the first-install key decides whether there is a launch ad at all.
    if (std::exchange(DataManager::Instance()->playerModel.firstLoaded, true))
        StartRoutine(DelayAoa(IsOn(FirebaseKeys::is_show_inter_from_session_2())));
    else if (IsOn(FirebaseKeys::is_first_install_show_aoa()))
        StartRoutine(DelayAoa(/*thenInterstitial=*/false));
}

Routine MAX_Manager::DelayAoa(bool thenInterstitial) {
    co_await WaitUntilLoaded(AD_TYPE::Aoa);
    // Set before ShowAd, so that a callback arriving during that call can clear the flag without
    // being overwritten.
    isSplashShowing = true;
    AdBridge::Instant().ShowAd(AD_TYPE::Aoa, 0, Hear([this, thenInterstitial](AdUnitState state) {
                                   // When an interstitial follows, the flag stays set across the
                                   // gap between the two ads, and the callback of the second one
                                   // clears it. In the other final cases the sequence ends here.
                                   if (state == AdUnitState::Closed && thenInterstitial)
                                       ShowLaunchInterstitial();
                                   else if (EndsRequest(state))
                                       isSplashShowing = false;
                               }));
}

void MAX_Manager::ShowLaunchInterstitial() {
    // Capping is skipped so that the interstitial can come straight after the app-open ad.
    AdBridge::Instant().ShowAd(AD_TYPE::Inter, 0, HearLastAd(), /*isShowNoAd=*/false, {}, /*ignoreCapping=*/true);
}

void MAX_Manager::ShowInterstitial(bool) {
    RequestInterstitial(/*ignoreCapping=*/false);
}

void MAX_Manager::RequestInterstitial(bool ignoreCapping) {
    const auto handler = [this](AdUnitState state) {
        if (state == AdUnitState::Open)
            isSplashShowing = true;
        else if (state == AdUnitState::Closed)
            AfterFullScreenAd(IsOn(FirebaseKeys::can_show_inter_second()));
    };
    AdBridge::Instant().ShowAd(AD_TYPE::Inter, 0, Hear(handler), /*isShowNoAd=*/false, {}, ignoreCapping);
}

void MAX_Manager::ShowRewarded(Action callback, const std::string& placement, Action) {
    // Test mode pays and returns before any attribution event or bridge call.
    if (isTestReward) {
        if (callback)
            callback();
        return;
    }
    HandleAppsflyer& attribution = *HandleAppsflyer::Instance();
    attribution.LogEventWithName(HandleAppsflyer::AF_REWARDED_CALL_SHOW);
    attribution.LogEventWithName(HandleAppsflyer::AF_REWARDED_AVAILABLE);

    // Shared, since the library copies the handler: the first `Watched` takes the reward out of every copy.
    const auto unpaid = std::make_shared<Action>(std::move(callback));
    // The reward belongs to `Watched` and the follow-up ad to `Closed`. The exchange empties the
    // shared slot before the reward runs, so if `Watched` comes twice, the second finds it empty
    // and pays nothing.
    const auto handler = [this, unpaid](AdUnitState state) {
        if (state == AdUnitState::Open)
            isSplashShowing = true;
        else if (state == AdUnitState::Watched && *unpaid)
            std::exchange(*unpaid, nullptr)();
        else if (state == AdUnitState::Closed)
            AfterFullScreenAd(IsOn(FirebaseKeys::can_show_reward_second()));
    };
    AdBridge::Instant().ShowAd(AD_TYPE::Reward, 0, Hear(handler), /*isShowNoAd=*/true, placement);
}

void MAX_Manager::AfterFullScreenAd(bool followUp) {
    // The flag stays up between the closed ad and its follow-up, and drops at once when there is
    // none.
    isSplashShowing = followUp;
    if (followUp)
        ShowSplashAd();
}

void MAX_Manager::ShowSplashAd() {
    try {
        // Only a loaded unit counts as about to come up. The request is made either way, and
        // HearLastAd clears the flag when it ends.
        isSplashShowing = AdBridge::Instant().IsAdLoaded(AD_TYPE::Aoa, FollowUpUnit);
        AdBridge::Instant().ShowAd(AD_TYPE::Aoa, FollowUpUnit, HearLastAd());
    } catch (const std::out_of_range& missingUnit) {
        Log::Error("{}", missingUnit.what());
        // The exception ends the sequence, so the flag is cleared here instead of in a callback.
        isSplashShowing = false;
    }
}

void MAX_Manager::ShowBanner() {
    // Returns at once, and the wait for the banner happens in the routine.
    StartRoutine(ShowBannerWhenLoaded());
}

Routine MAX_Manager::ShowBannerWhenLoaded() {
    Log::Info("Banner Start Loading");
    co_await WaitUntilLoaded(AD_TYPE::Banner);
    Log::Info("Banner Load Success");
    AdBridge::Instant().ShowAd(AD_TYPE::Banner);
    Log::Info("Show Banner");
}

void MAX_Manager::ShowAOA(Action, bool) {
    // Rounds down to whole seconds: with an OPEN_ADS_TIME of 30, a call 29.9 seconds after the
    // pause counts as 29 and shows nothing, while 30 is enough.
    const auto sincePause = std::chrono::floor<std::chrono::seconds>(Time::Calendar() - timeOutGame);
    if (!FirebaseRemoteData::USE_OPEN_ADS() || sincePause.count() < FirebaseRemoteData::OPEN_ADS_TIME())
        return;
    const auto handler = [this](AdUnitState state) {
        if (state == AdUnitState::Open || state == AdUnitState::Closed)
            aoaShowing = state == AdUnitState::Open;
    };
    AdBridge::Instant().ShowAd(AD_TYPE::Aoa, 0, Hear(handler));
}

void MAX_Manager::OnApplicationPause(bool paused) {
    if (!paused)
        return;
    // Stored on the way into the background only, so the value still marks the pause after the
    // game has resumed.
    timeOutGame = Time::Calendar();
    HideAppAd();
}

void MAX_Manager::HideAppAd() {
    if (!IsOn(FirebaseKeys::is_show_inter_hide_app()))
        AdBridge::Instant().ShowAd(AD_TYPE::Aoa);
    else if (!isSplashShowing)
        RequestInterstitial(/*ignoreCapping=*/true);
}

} // namespace gloomers
