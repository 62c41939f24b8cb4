#pragma once

#include "engine/scene/Component.h"
#include "services/AdMob.h"

namespace gloomers {

/// Talks to AdMob directly, outside the ad library: the first app-open ad of a run, and a bottom banner on request.
/// It runs only where a scene holds it, and then outlives scene loads.
class AdmobMediation : public Component {
public:
    /// The one created last, if any.
    static Ref<AdmobMediation> instance();

    void OnCreate() override;
    void OnStart() override { InitAds(); }

    void InitAds();

    // For buttons.
    void ShowNormalBanner() { LoadNormalAd(); }
    void ShowCollapsible() { LoadAd(); }
    void ShowCollapsibleWithoutAutoRefresh() { LoadAdWithoutAutoRefresh(); }
    void InitializeAppOpenADS() { LoadAppOpenAd(); }

    // These load into the one banner view: a plain banner, a collapsible one, and one with a request id of its own.
    void LoadNormalAd();
    void LoadAd();
    void LoadAdWithoutAutoRefresh();
    /// Replaces the banner view.
    void CreateBannerView();
    void DestroyBannerView();

    /// A failed load is not tried again.
    void LoadAppOpenAd();
    void ShowAppOpenAd();

    /// Goes straight to analytics, without waiting for remote values, and to attribution.
    static void OnAdRevenuePaidEvent(const services::admob::PaidValue& revenue);

    std::string adUnitId; ///< Of the banner.
    std::string AOAId;

private:
    using AppOpenAd = std::shared_ptr<services::admob::FullScreenAd>;

    void LoadBanner(const services::admob::Request& request);
    void ListenToAdEvents();
    void OnAppOpenAdLoaded(const AppOpenAd& ad, const std::optional<services::admob::Error>& error);
    void RegisterEventHandlers(services::admob::Ad& ad);
    void OnAppOpenAdEnded();

    std::shared_ptr<services::admob::View> bannerView;
    AppOpenAd appOpenAd;
    bool fistOpenAppShowAppOpenAd = false;
};

} // namespace gloomers
