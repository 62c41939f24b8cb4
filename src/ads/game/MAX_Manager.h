#pragma once

#include "ads/bridge/AdCallback.h"
#include "ads/game/AdsManager.h"

namespace gloomers {

/// The ad facade on the ad bridge, whichever network serves a unit. Besides the game's requests it shows the launch
/// ad, the follow-up ads that remote values allow, and an ad when the application goes to the background.
class MAX_Manager : public AdsManager {
public:
    void Init() override;
    void ShowInterstitial(bool ignoreCapping = false) override;
    void ShowRewarded(Action callback, const std::string& placement, Action onNoADS = {}) override;
    void ShowBanner() override;
    void ShowAOA(Action callback = {}, bool ignoreCapping = false) override;

    void OnApplicationPause(bool paused) override;

    /// A full-screen ad that the facade asked for is up, or about to come up.
    bool IsSplashShowing() const { return isSplashShowing; }

private:
    using StateHandler = std::function<void(KEVO::AdUnitState)>;

    /// A show callback that falls silent when the facade is gone.
    KEVO::AdCallback Hear(StateHandler handler);
    /// The callback of the last ad in a sequence, which clears `isSplashShowing` however that ad ends.
    KEVO::AdCallback HearLastAd();

    void ScheduleLaunchAd();
    Routine DelayAoa(bool thenInterstitial);
    void ShowLaunchInterstitial();
    void RequestInterstitial(bool ignoreCapping);
    void AfterFullScreenAd(bool followUp);
    void ShowSplashAd();
    void HideAppAd();
    Routine ShowBannerWhenLoaded();

    bool isSplashShowing = false;
};

} // namespace gloomers
