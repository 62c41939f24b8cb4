/*
 * Checks what an ad's life sends to analytics and to the attribution service, event by event and
 * in order, for the Max and Admob networks. One helper plays a rewarded ad from show to close
 * during a match and returns just the events that this caused. The remaining tests feed callbacks
 * straight to a network module, or replace the attribution service with one that records its key.
 */
#include "ads/AdsFixture.h"
#include "ads/bridge/Init_.h"
#include "ads/remote/FireBaseBridge.h"
#include "ads/tracking/AppFlyerBridge.h"
#include "services/Attribution.h"

namespace gloomers::KEVO {
namespace {

using enum AD_TYPE;
using enum AD_NETWORK;
using testing::ElementsAre;
using testing::IsEmpty;

struct AdsTracking : AdsFixture {
    /// The analytics of one rewarded ad that is clicked and watched during a match on map 4.
    std::vector<std::string> WatchRewardedAd(AD_NETWORK network) {
        StartWith(Reward, network);
        // Starting a level first gives the revenue event its world 4 and level 1.
        FireBaseBridge::Instant().LogLevelStart(1, 4);
        RunFor(2);
        // The number of events so far marks where the ad's own events begin, so start-up and level
        // events can be cut off.
        const auto earlier = std::ssize(AnalyticsOf(*this));
        // Keeps the load that follows this ad from finishing and adding its events to the list.
        Server().script.loadSeconds = 100;
        Show(Reward, "shop gold!");
        ClickAd();
        TakeReward();
        CloseAd();
        const std::vector<std::string> all = AnalyticsOf(*this);
        return {all.begin() + earlier, all.end()};
    }
};

TEST_F(AdsTracking, AMaxRewardedAd) {
    // Two events carry exactly these values, CHECK_REV and ad_impression, so the text is written
    // once.
    const std::string impression = R"({"ad_platform":"AppLovin","ad_source":"LocalNetwork","ad_unit_name":"unit",)"
                                   R"("ad_format":"REWARDED","value":0.002,"currency":"USD"})";
    EXPECT_THAT(WatchRewardedAd(Max),
                ElementsAre(R"(ads_Reward_show {"placement":"shop_gold"})", "CHECK_REV " + impression,
                            "ad_impression " + impression,
                            R"(ad_revenue_sdk {"ad_format":"REWARDED","value":0.002,"location":"shop gold!",)"
                            R"("ad_network":"AppLovin","world_id":4,"level":1})",
                            R"(ads_Reward_click {"placement":"shop_gold"})",
                            R"(ads_Reward_complete {"placement":"shop_gold"})"));
    EXPECT_THAT(AttributionOf(*this),
                ElementsAre(R"(ad_revenue {"monetization_network":"AppLovin","mediation_network":"AppLovinMax",)"
                            R"("revenue":0.002,"currency":"USD",)"
                            R"("extras":{"country":"US","ad_unit":"unit","ad_type":"REWARDED"}})"));
}

TEST_F(AdsTracking, AnAdmobRewardedAd) {
    EXPECT_THAT(WatchRewardedAd(Admob),
                ElementsAre(R"(ads_Reward_show {"placement":"shop_gold"})",
                            R"(CHECK_REV {"ad_platform":"Admob","value":0.0015,"currency":"USD"})",
                            R"(ad_impression {"ad_platform":"AdMob","value":0.0015,"currency":"USD"})",
                            R"(ad_revenue_sdk {"ad_format":"Reward","value":0.0015,"location":"shop gold!",)"
                            R"("ad_network":"AdMob","world_id":4,"level":1})",
                            R"(ads_Reward_click {"placement":"shop_gold"})", R"(ads_Reward_complete {"value":"1"})"));
    EXPECT_THAT(AttributionOf(*this),
                ElementsAre(R"(ad_revenue {"monetization_network":"AdMob","mediation_network":"GoogleAdMob",)"
                            R"("revenue":0.0015,"currency":"USD","extras":{"country":"USD"}})"));
}

TEST_F(AdsTracking, DataOfTheWrongShapeStopsOnlyItsOwnEvent) {
    Start();
    Init_& network = Bridge().GetModule(Base);
    // A number stands where the error text belongs, so this event is dropped with a logged error.
    network.EventCallback(Inter, AdUnitEvent::OnLoadFailed, {"unit", 7});
    network.EventCallback(Inter, AdUnitEvent::OnPaid, {"unit", 7, "menu"});
    // A well-formed callback after the two bad ones shows that the module still works. Its text is
    // cleaned from "No fill." to No_fill.
    network.EventCallback(Inter, AdUnitEvent::OnLoadFailed, {"unit", "No fill."});
    RunFor(2);
    EXPECT_EQ(log.TakeErrors("is not a text"), 1);
    EXPECT_THAT(AnalyticsOf(*this), ElementsAre(R"(ads_Inter_loadFailed {"errormsg":"No_fill"})"));
    EXPECT_THAT(AttributionOf(*this), IsEmpty());
}

TEST_F(AdsTracking, AttributionStartsOnceWithTheConfiguredKey) {
    struct Service final : services::Attribution {
        // Records each start, so the list shows both how often it happened and with which key. The
        // other calls are accepted and ignored.
        void Start(const std::string& developerKey) override { keys.push_back(developerKey); }
        void StartAdRevenue() override {}
        void SendEvent(const std::string&, const services::AttributionValues&) override {}
        void LogAdRevenue(const services::AdRevenue&) override {}
        std::vector<std::string> keys;
    };
    const auto service = std::make_shared<Service>();
    // The replacement is provided before the bridge is initialised, so that the start reaches it.
    world->Provide<services::Attribution>(service);
    Config().AppFlyer_DevKey = "secret";
    AppFlyerBridge::Instant().Init();
    Step();
    EXPECT_THAT(service->keys, ElementsAre("secret"));
    // The key must not turn up in the log either.
    EXPECT_FALSE(log.Contains("secret"));
}

} // namespace
} // namespace gloomers::KEVO
