/*
 * Drives AdMob along two independent paths, a banner view and an app-open ad, each held in one
 * shared pointer. Once the SDK has initialised, an app-open ad loads and is shown the first time
 * one arrives; when it closes or fails to show, a fresh load replaces it and waits for
 * ShowAppOpenAd. The banner path runs only on request and makes its view at the first load.
 * Callbacks that touch the component pass through YontaMainThread::Receive, while those passed
 * directly only write to the log.
 */
#include "ads/util/AdmobMediation.h"

#include "ads/bridge/YontaMainThread.h"
#include "ads/game/AdsManager.h"
#include "services/Analytics.h"
#include "services/Attribution.h"
#include "services/RequestId.h"
#include "services/Services.h"

#include <utility>

namespace gloomers {
namespace {

namespace admob = services::admob;
using KEVO::YontaMainThread;

struct LatestMediation {
    Ref<AdmobMediation> instance;
};

admob::Sdk& Sdk() {
    return services::Get<admob::Sdk>();
}

} // namespace

Ref<AdmobMediation> AdmobMediation::instance() {
    return World::Current().Slot<LatestMediation>().instance;
}

void AdmobMediation::OnCreate() {
    // A later component overwrites an earlier one here, so instance() gives the newest in this
    // World.
    World::Current().Slot<LatestMediation>().instance = this;
    DontDestroyOnLoad(GetObject());
}

void AdmobMediation::InitAds() {
    Sdk().Initialize(YontaMainThread::Receive(*this, [this](const admob::InitializationStatus&) { LoadAppOpenAd(); }));
}

void AdmobMediation::LoadNormalAd() {
    LoadBanner({});
}

void AdmobMediation::LoadAd() {
    LoadBanner({.extras = {{"collapsible", "bottom"}}});
}

void AdmobMediation::LoadAdWithoutAutoRefresh() {
    LoadBanner({.extras = {{"collapsible", "bottom"}, {"collapsible_request_id", services::NewRequestId()}}});
}

void AdmobMediation::LoadBanner(const admob::Request& request) {
    // Later requests load into the existing view instead of adding a second one.
    if (!bannerView)
        CreateBannerView();
    bannerView->Load(request);
}

void AdmobMediation::CreateBannerView() {
    Log::Info("Creating banner view");
    // This method is public and may run while a view exists; without this call the assignment
    // below would drop that view without calling Destroy on it.
    DestroyBannerView();
    bannerView = Sdk().CreateView(adUnitId, admob::ViewSize::Banner, admob::Anchor::Bottom);
    ListenToAdEvents();
    bannerView->Show();
}

void AdmobMediation::ListenToAdEvents() {
    bannerView->Listen({.paid = YontaMainThread::Receive(*this, &OnAdRevenuePaidEvent)});
}

void AdmobMediation::DestroyBannerView() {
    if (!bannerView)
        return;
    Log::Info("Destroying banner view.");
    // Empties the field before Destroy runs, so the next LoadBanner builds a new view.
    std::exchange(bannerView, nullptr)->Destroy();
}

void AdmobMediation::LoadAppOpenAd() {
    if (appOpenAd)
        std::exchange(appOpenAd, nullptr)->Destroy();
    Log::Info("Loading the app open ad.");
    Sdk().LoadFullScreen(admob::FullScreenFormat::AppOpen, AOAId,
                         YontaMainThread::Receive(*this, std::bind_front(&AdmobMediation::OnAppOpenAdLoaded, this)));
}

void AdmobMediation::OnAppOpenAdLoaded(const AppOpenAd& ad, const std::optional<admob::Error>& error) {
    if (error || !ad) {
        Log::Error("app open ad failed to load an ad with error : {}", error ? error->ToString() : "");
        return;
    }
    Log::Info("App open ad loaded with response : {}", ad->Response().responseId);
    appOpenAd = ad;
    RegisterEventHandlers(*ad);
    // exchange returns the old flag: false for the first successful load, which shows the ad, and
    // true for later ones, which are only kept. A failed load returns earlier and leaves the flag
    // alone, so a later success can still be the first.
    if (!std::exchange(fistOpenAppShowAppOpenAd, true))
        ShowAppOpenAd();
}

void AdmobMediation::RegisterEventHandlers(admob::Ad& ad) {
    const auto paid = [](const admob::PaidValue& value) {
        Log::Info("App open ad paid {} {}.", value.micros, value.currencyCode);
        OnAdRevenuePaidEvent(value);
    };
    const auto closed = [this] {
        Log::Info("App open ad full screen content closed.");
        OnAppOpenAdEnded();
    };
    const auto failed = [this](const admob::Error& error) {
        Log::Error("App open ad failed to open full screen content with error : {}", error.ToString());
        OnAppOpenAdEnded();
    };
    ad.Listen({
        .paid = YontaMainThread::Receive(*this, paid),
        .impression = [] { Log::Info("App open ad recorded an impression."); },
        .clicked = [] { Log::Info("App open ad was clicked."); },
        .opened = [] { Log::Info("App open ad full screen content opened."); },
        .closed = YontaMainThread::Receive(*this, closed),
        .showFailed = YontaMainThread::Receive(*this, failed),
    });
}

// A closed ad and one that failed to show both end here. The load drops the old ad and asks for
// the next, which is not shown by itself because the first-show flag is already set.
void AdmobMediation::OnAppOpenAdEnded() {
    if (const Ref<AdsManager> facade = AdsManager::Existing())
        facade->aoaShowing = false;
    LoadAppOpenAd();
}

void AdmobMediation::ShowAppOpenAd() {
    if (!appOpenAd || !appOpenAd->CanShow()) {
        Log::Error("App open ad is not ready yet.");
        return;
    }
    Log::Info("Showing app open ad.");
    appOpenAd->Show({});
}

void AdmobMediation::OnAdRevenuePaidEvent(const admob::PaidValue& revenue) {
    services::Get<services::Analytics>().LogEvent(
        "ad_impression", {{"ad_platform", "AdMob"}, {"value", revenue.Amount()}, {"currency", revenue.currencyCode}});
    services::Get<services::Attribution>().LogAdRevenue(
        {"AdMob", services::MediationNetwork::GoogleAdMob, revenue.Amount(), revenue.currencyCode, {}});
}

} // namespace gloomers
