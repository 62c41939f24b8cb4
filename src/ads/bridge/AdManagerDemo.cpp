/*
 * Passes the demo's show requests to the bridge and turns ad events into analytics events.
 */
#include "ads/bridge/AdManagerDemo.h"

#include "ads/remote/FireBaseBridge.h"

namespace gloomers {

using namespace KEVO;

// showNoAds isn't handed on: the bridge gets false, so it shows no notice for interstitials.
// ShowRewardVideo does pass it.
void AdManagerDemo::ShowInterstitial(AdCallback callback, bool showNoAds, int ID, const AdPlacement& placement) {
    if (showNoAds && IntersIsLoaded(ID))
        AdLog::Info(" ==> implement here, show popup for example!");
    Bridge().ShowAd(AD_TYPE::Inter, ID, std::move(callback), /*isShowNoAd=*/false, placement);
}

void AdManagerDemo::ShowRewardVideo(AdCallback callback, bool showNoAds, int ID, const AdPlacement& placement) {
    Bridge().ShowAd(AD_TYPE::Reward, ID, std::move(callback), showNoAds, placement);
}

void AdManagerDemo::ShowAoa(AdCallback callback, int ID) {
    Bridge().ShowAd(AD_TYPE::Aoa, ID, std::move(callback));
}

// The bridge's event table hands its handlers the network, not the format, so this needs a small
// wrapper that supplies the format before it can go to AddCallback. For AD_TYPE::Inter the event
// is "ad_Inter_load".
void AdManagerDemo::OnAdLoaded(AD_TYPE format, const AdEventData&) {
    FireBaseBridge::Instant().LogEventWithOneParam(fmt::format("ad_{}_load", format));
}

void AdManagerDemo::OnAdShowed(AD_TYPE format, const AdEventData&) {
    FireBaseBridge::Instant().LogEventWithOneParam(fmt::format("ad_{}_show", format));
}

void AdManagerDemo::OnAdClicked(AD_TYPE format, const AdEventData&) {
    FireBaseBridge::Instant().LogEventWithOneParam(fmt::format("ad_{}_click", format));
}

void AdManagerDemo::OnAdLoadedFaild(AD_TYPE format, const AdEventData&) {
    FireBaseBridge::Instant().LogEventWithParameterAsync(fmt::format("ad_{}_fail", format),
                                                         EventTable{{"errormsg", ""}});
}

} // namespace gloomers
