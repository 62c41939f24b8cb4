/*
 * A thin front for the ad bridge, with one short method per action and format, plus sample
 * handlers for ad events. It keeps no ad state of its own, as each call goes to the shared bridge.
 */
#pragma once

#include "ads/bridge/AdBridge.h"

namespace gloomers {

/// Shows how a game is meant to call the ad library. The scene "AdDemo" puts buttons on it.
class AdManagerDemo : public KEVO::Singleton<AdManagerDemo> {
public:
    using AD_TYPE = KEVO::AD_TYPE;

    // Keeps the object alive when another scene loads.
    void OnStart() override { DontDestroyOnLoad(GetObject()); }

    // These three pass no callback, so a refused request shows up only in the log and as an
    // OnShowFailed event. Capping applies as usual.
    void ShowMRECs(int ID) { Bridge().ShowAd(AD_TYPE::MRecs, ID); }
    void ShowBanner(int ID) { Bridge().ShowAd(AD_TYPE::Banner, ID); }
    void ShowNative(int ID) { Bridge().ShowAd(AD_TYPE::Native, ID); }
    void HideMRECs(int ID) { Bridge().HideAd(AD_TYPE::MRecs, ID); }
    void HideBanner(int ID) { Bridge().HideAd(AD_TYPE::Banner, ID); }
    // The call to the bridge is made directly, like the other two hides.
    void HideNativeAsync(int ID) { Bridge().HideAd(AD_TYPE::Native, ID); }

    void ShowInterstitial(KEVO::AdCallback callback = {}, bool showNoAds = false, int ID = 0,
                          const KEVO::AdPlacement& placement = {});
    void ShowRewardVideo(KEVO::AdCallback callback = {}, bool showNoAds = false, int ID = 0,
                         const KEVO::AdPlacement& placement = {});
    void ShowAoa(KEVO::AdCallback callback = {}, int ID = 0);

    // The index must exist in the configuration, as the bridge throws std::out_of_range for one
    // beyond the list.
    bool IntersIsLoaded(int ID) { return Bridge().IsAdLoaded(AD_TYPE::Inter, ID); }
    bool RewardIsLoaded(int ID) { return Bridge().IsAdLoaded(AD_TYPE::Reward, ID); }
    bool AoaIsLoaded(int ID) { return Bridge().IsAdLoaded(AD_TYPE::Aoa, ID); }
    bool NativeAdLoaded(int ID) { return Bridge().IsAdLoaded(AD_TYPE::Native, ID); }

    // Example handlers, each of which sends "ad_<format>_<word>".
    static void OnAdLoaded(AD_TYPE format, const KEVO::AdEventData& datas);
    static void OnAdShowed(AD_TYPE format, const KEVO::AdEventData& datas);
    static void OnAdClicked(AD_TYPE format, const KEVO::AdEventData& datas);
    static void OnAdLoadedFaild(AD_TYPE format, const KEVO::AdEventData& datas);

private:
    static KEVO::AdBridge& Bridge() { return KEVO::AdBridge::Instant(); }
};

} // namespace gloomers
