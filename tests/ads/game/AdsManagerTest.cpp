/*
 * Tests the game's ad facade from the launch ads to rewarded ads, interstitials, app-open ads and
 * the banner, along with the events they send. A test sets networks, remote values and server
 * script first, since Launch then starts the ads, initialises the facade and lets the launch
 * sequence play. After that, requests and taps drive the ads, and the outcome is read from the
 * screen, the reward counter, the error log and the recorded events.
 */
#include "ads/game/AdGameFixture.h"
#include "ads/game/HandleAppsflyer.h"
#include "ads/game/HandleFireBase.h"
#include "ads/game/InterButton.h"
#include "content/boot/DataContent.h"
#include "content/ui/Kit.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/scene/Time.h"
#include "match/data/DataManager.h"

namespace gloomers {
namespace {

using enum KEVO::AD_TYPE;
using enum KEVO::AD_NETWORK;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr std::string_view Ad = "FullScreenAd";

struct AdsFacade : AdGameFixture {
    // The base constructor has already registered the ads, so the units exist and can be moved
    // here.
    AdsFacade() {
        // Unlike the test network, AdMob fails only when it is told to.
        for (const AD_TYPE format : {Aoa, Inter, Reward})
            MoveUnits(format, Admob);
    }

    // The player's flag has to be set before the facade is initialised, because it decides the
    // launch sequence: false is a first launch without an ad, true is a returning player who gets
    // one.
    void Launch(bool returningPlayer = false) {
        BuildWhole([] { PlaceDataManager(); });
        DataManager::Instance()->playerModel.firstLoaded = returningPlayer;
        StartAds();
        Facade().Init();
        RunFor(1.5);
    }

    // Counts each payment in rewards, so a test can tell one payment from two. The wait gives the
    // ad, or the message that none is ready, time to appear.
    void Offer() {
        Facade().ShowRewarded([this] { ++rewards; }, "shop");
        RunFor(0.5);
    }

    void CloseAd() { TapAndSettle("FullScreenAd/Close"); }
    std::string AdOnScreen() const { return ui.IsShown(Ad) ? ui.TextOf("FullScreenAd/Description") : ""; }

    // No frame runs between the pause and the resume; an ad that they ask for appears in the half
    // second after.
    void PauseAndResume() {
        world->SetPaused(true);
        world->SetPaused(false);
        RunFor(0.5);
    }

    int rewards = 0;
};

struct AdsRewarded : AdsFacade, testing::WithParamInterface<KEVO::AD_NETWORK> {
    // Runs after the base constructor and so overrides its Admob choice for rewarded ads. Each
    // test body then begins with a rewarded ad on the screen, and Insist is needed because the
    // Base network can fail a show.
    AdsRewarded() {
        MoveUnits(Reward, GetParam());
        Launch();
        WaitUntilLoaded(Reward);
        Insist(Ad, [this] { Offer(); });
    }
};

TEST_P(AdsRewarded, PaysOnceHoweverOftenTheRewardIsReported) {
    SceneObject& claim = ui.Find("FullScreenAd/Reward");
    ui.Tap(claim);
    // Raises the click directly, past the screen, so the reward is reported a second time whatever
    // has become of the button.
    claim.GetComponent<Button>()->onClick.Raise();
    TapAndSettle("FullScreenAd/Continue");
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(ui.IsShown(Ad));
    EXPECT_FALSE(Facade().IsSplashShowing());

    // With Base both reports reach analytics, although the player is paid once.
    EXPECT_THAT(AnalyticsOf(*this, "ads_Reward_complete"), SizeIs(GetParam() == Base ? 2 : 1));
    const std::vector<std::string> attribution = AttributionOf(*this);
    // The span only points into the list, so the list is kept in a variable. Further events may
    // follow these two.
    EXPECT_THAT(std::span(attribution).first(2), ElementsAre("af_rewarded_call_show {}", "af_rewarded_available {}"));
    EXPECT_THAT(AttributionOf(*this, "ad_revenue"), SizeIs(GetParam() == Base ? 0 : 1));
}

TEST_P(AdsRewarded, PaysNothingWhenClosedEarly) {
    CloseAd();
    EXPECT_EQ(rewards, 0);
}

TEST_P(AdsRewarded, EnterClaimsAndContinuesAndEscapeClosesWithoutATouchscreen) {
    // A frame runs between key down and key up, so that the press is seen before it is released.
    const auto press = [this](Control key) {
        Input::Current().FeedControl(key, 1);
        Step();
        Input::Current().FeedControl(key, 0);
        RunFor(0.5);
    };
    EXPECT_FALSE(ui.Shows("ENTER") || ui.Shows("ESC")) << "key caps on a touchscreen";
    Device::Current().hasTouchscreen = false;
    // The key caps follow the device state only when a frame runs.
    Step();
    EXPECT_EQ(ui.TextOf("FullScreenAd/Reward/Key"), "ENTER");
    EXPECT_EQ(ui.TextOf("FullScreenAd/Close/Key"), "ESC");
    // The first Enter claims the reward and the second one presses Continue, which closes the ad.
    press(Control::Enter);
    EXPECT_EQ(ui.TextOf("FullScreenAd/Continue/Key"), "ENTER");
    press(Control::Enter);
    EXPECT_FALSE(ui.IsShown(Ad));
    EXPECT_EQ(rewards, 1);

    // The counter keeps the 1 from the first ad, so an unchanged value means that Escape paid
    // nothing.
    WaitUntilLoaded(Reward);
    Insist(Ad, [this] { Offer(); });
    press(Control::Escape);
    EXPECT_FALSE(ui.IsShown(Ad));
    EXPECT_EQ(rewards, 1);
}

INSTANTIATE_TEST_SUITE_P(AdsNetworks, AdsRewarded, testing::Values(Base, Admob, Max),
                         [](const auto& network) { return std::string(NameOf(network.param)); });

TEST_F(AdsFacade, AFailedOrRefusedAdPaysNothing) {
    Launch();
    Script().failingShows["rewarded"] = 1;
    // The one show fails and its replacement takes 100 seconds to load, so the second offer finds
    // no ad at all.
    Script().loadSeconds = 100;
    Offer();
    EXPECT_EQ(log.TakeErrors("show ad Reward failed"), 1);
    EXPECT_TRUE(ui.Shows("No ad is ready"));
    // With the half second inside Offer this makes two seconds, by which time the message must be
    // gone.
    RunFor(1.5);
    EXPECT_FALSE(ui.Shows("No ad is ready"));
    Offer();
    EXPECT_TRUE(ui.Shows("No ad is ready"));
    ui.Screenshot("ads-no-ad");
    EXPECT_EQ(rewards, 0);

    // With this switch an offer pays although no ad is loaded.
    Facade().isTestReward = true;
    Offer();
    EXPECT_EQ(rewards, 1);
    // Three offers were made, yet just two are reported as calls to show.
    EXPECT_THAT(AttributionOf(*this, "af_rewarded_call_show"), SizeIs(2));
}

TEST_F(AdsFacade, TheTestAdCoversTheGameAndPaysInAPause) {
    MoveUnits(Reward, Base);
    Launch();
    WaitUntilLoaded(Reward);
    Kit::TextButton(Kit::MakeScreen(SceneObject::Create("Game"), 50), "Under", Placement::Centered({}, {300, 120}), "");
    // With the scale at zero before the offer, the ad has to appear, pay and close without any
    // game time passing.
    Time::SetScale(0);
    Insist(Ad, [this] { Offer(); });
    EXPECT_FALSE(ui.CanTap("Under"));
    ui.Tap("FullScreenAd/Reward");
    CloseAd();
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(ui.CanTap("Under"));
}

TEST_F(AdsFacade, GameTimeStandsStillBehindAFullScreenAd) {
    Launch();
    const float before = Time::Now();
    Offer();
    // Offer runs for half a second, yet the clock has not moved. The scale is still 1, so the
    // standstill does not come from changing it.
    EXPECT_EQ(Time::Now(), before);
    EXPECT_EQ(Time::Scale(), 1);
    CloseAd();
    EXPECT_GT(Time::Now(), before);
}

TEST_F(AdsFacade, InterstitialsComeAtMostOnceAMinute) {
    Launch();
    SceneObject& screen = Kit::MakeScreen(SceneObject::Create("Game"));
    Kit::BlankButton(screen, "Ask", Placement::Centered({}, {300, 120})).GetObject().AddComponent<InterButton>();
    Step();
    TapAndSettle("Ask");
    CloseAd();
    // From the first tap to the next request is 0.5 + 0.5 + 58 = 59 seconds, which is refused even
    // though capping is ignored. Two more seconds make 61, and the ad comes.
    RunFor(58);
    Facade().ShowInterstitial(/*ignoreCapping=*/true);
    EXPECT_FALSE(ui.IsShown(Ad));
    RunFor(2);
    TapAndSettle("Ask");
    EXPECT_TRUE(ui.IsShown(Ad));
}

TEST_F(AdsFacade, TheFirstLaunchShowsNoAdAndIsCounted) {
    Launch();
    RunFor(5);
    EXPECT_FALSE(ui.IsShown(Ad));
    // The first launch sets the flag itself, so that the next one counts as a return.
    EXPECT_TRUE(DataManager::Instance()->playerModel.firstLoaded);
    EXPECT_EQ(Facade().OpenGameCount(), 0);
    Relaunch();
    // The relaunched world needs the ads and their managers again before the count can rise from 0
    // to 1.
    Furnish();
    Step();
    EXPECT_EQ(Facade().OpenGameCount(), 1);
}

TEST_F(AdsFacade, AReturningPlayersLaunchAdCanChainAnInterstitial) {
    SetRemote("is_show_inter_from_session_2", "true");
    Launch(/*returningPlayer=*/true);
    EXPECT_THAT(AdOnScreen(), HasSubstr("app-open"));
    CloseAd();
    EXPECT_THAT(AdOnScreen(), HasSubstr("interstitial"));
    // The flag spans the whole chain, so it stays set between the two ads and clears only after
    // the last one closes.
    EXPECT_TRUE(Facade().IsSplashShowing());
    CloseAd();
    EXPECT_FALSE(Facade().IsSplashShowing());
}

TEST_F(AdsFacade, AnInterruptedLaunchAdEndsTheSequenceAndATypoCannotStopIt) {
    // The misspelt value is no boolean, so the reader logs it and uses the default instead of
    // failing the launch.
    SetRemote("is_show_inter_from_session_2", "ture");
    Script().failingShows["app-open"] = 1;
    Launch(/*returningPlayer=*/true);
    EXPECT_EQ(log.TakeErrors("falls back to its default"), 1);
    EXPECT_EQ(log.TakeErrors("show ad Aoa failed"), 1);
    EXPECT_FALSE(Facade().IsSplashShowing());
}

TEST_F(AdsFacade, AFollowUpAdClearsTheFlagWhetherItShowsIsRefusedOrIsMissing) {
    SetRemote("can_show_reward_second", "on");
    Launch();
    const auto finishRewardedAd = [this] {
        WaitUntilLoaded(Reward);
        Offer();
        CloseAd();
    };
    finishRewardedAd();
    EXPECT_THAT(AdOnScreen(), HasSubstr("app-open-follow-up"));
    RunFor(1);
    // Set while the first follow-up is still up, so that loading its successor already meets the
    // three empty answers.
    Script().nextLoads["app-open-follow-up"].assign(3, services::LoadOutcome::NoFill);
    CloseAd();
    EXPECT_FALSE(Facade().IsSplashShowing());

    finishRewardedAd();
    EXPECT_FALSE(ui.IsShown(Ad) || Facade().IsSplashShowing());
    // The empty loads log failures whose number does not matter here, so they are taken without a
    // check.
    log.TakeErrors("failed");

    Relaunch();
    Furnish();
    // The relaunch drops the edits made by the constructor and by this test, and Furnish does not
    // repeat them.
    MoveUnits(Reward, Admob);
    SetRemote("can_show_reward_second", "on");
    // Leaves a single app-open unit, so the follow-up has no unit of its own to ask for.
    Config().adUnits[Aoa].resize(1);
    Launch();
    finishRewardedAd();
    EXPECT_EQ(log.TakeErrors("your Aoa only has 1 IDs!"), 1);
    EXPECT_FALSE(Facade().IsSplashShowing());
}

TEST_F(AdsFacade, GoingToTheBackgroundAsksForTheAdThatTheRemoteValueNames) {
    Launch();
    PauseAndResume();
    EXPECT_THAT(AdOnScreen(), HasSubstr("app-open"));
    CloseAd();
    Facade().ShowAOA(); // Too soon after that pause.
    EXPECT_FALSE(ui.IsShown(Ad));

    SetRemote("is_show_inter_hide_app", "true");
    PauseAndResume();
    EXPECT_THAT(AdOnScreen(), HasSubstr("interstitial"));
    // This pause comes while the interstitial is still up, and must not turn into a second request
    // that fails.
    PauseAndResume();
    EXPECT_THAT(AnalyticsOf(*this, "ads_Inter_fail"), IsEmpty());
}

TEST_F(AdsFacade, TheHelpersSendTheirEvents) {
    Launch();
    HandleFireBase& analytics = *HandleFireBase::Instance();
    // The arguments are pairs of name and value. Cleaning drops the dot, so 12.5 is sent as 125,
    // and turns the space in a name into an underscore.
    analytics.LogEventWithParameterString("spend", "name", "gold", "value", "12.5", "item name", "gloomer12");
    // The name a appears twice, and a repeated name is refused with an exception.
    EXPECT_THROW(analytics.LogEventWithParameterString("spend", "a", "1", "b", "2", "a", "3"), std::invalid_argument);
    EXPECT_THAT(AnalyticsOf(*this, "spend"),
                ElementsAre(R"(spend {"name":"gold","value":"125","item_name":"gloomer12"})"));

    HandleAppsflyer::Instance()->LogEventTutorial("true", "3");
    AdsManager::OnAdRevenuePaidEvent({"Sdk", "Net", "unit", "shop", 0.5, "EUR"});
    EXPECT_THAT(AttributionOf(*this),
                ElementsAre(R"(af_tutorial_completion {"af_success":"true","af_tutorial_id":"3"})",
                            HasSubstr(R"("revenue":0.5,"currency":"EUR","extras":{"ad_format":"shop",)")));

    Facade().callBackForAdmob();
    Offer();
    // The filter begins with ad_, so the usual events that begin with ads_ do not match it.
    EXPECT_THAT(AnalyticsOf(*this, "ad_Reward_"), ElementsAre(R"(ad_Reward_show {"value":"1"})"));
}

TEST_F(AdsFacade, TheBannerWaitsForItsLoadAndAnAppOpenAdIsTrackedWhileItIsUp) {
    MoveUnits(Banner, Admob);
    // The request comes before the ads have started, so the banner can appear only once its load
    // is done.
    Facade().ShowBanner();
    Launch();
    EXPECT_TRUE(ui.IsShown("AdBox"));

    Facade().ShowAOA();
    RunFor(0.5);
    EXPECT_TRUE(Facade().aoaShowing);
    CloseAd();
    EXPECT_FALSE(Facade().aoaShowing);
}

} // namespace
} // namespace gloomers
