/*
 * Runs the ad bridge on the local networks and checks what a caller sees: the states posted to the
 * show callback, the analytics lines and the logged errors. A test sets up units and the server's
 * script first, then starts the library, shows ads, and settles so that posted callbacks arrive
 * before it looks at `states`. Two tests only read the configuration and need no fixture.
 */
#include "ads/AdsFixture.h"
#include "ads/bridge/Initialisers.h"
#include "ads/remote/FireBaseBridge.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/storage/Assets.h"

namespace gloomers::KEVO {
namespace {

using enum AD_TYPE;
using enum AD_NETWORK;
using enum AdUnitState;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

using AdsBridge = AdsFixture;

TEST_F(AdsBridge, CappingRestartsForAllFullScreenFormatsWhenOneCloses) {
    AddUnit(Reward, Admob, "reward");
    StartWith(Inter, Admob);
    float period = 30;
    Bridge().SetCappingTime([&] { return period; }, Inter, /*isShowStart=*/true);
    EXPECT_TRUE(Bridge().checkCappingTime());

    Show(Reward);
    CloseAd();
    RunFor(9.5);
    states.clear();
    Show(Inter, "menu");
    EXPECT_THAT(states, ElementsAre(None));
    EXPECT_THAT(AnalyticsOf(*this), Contains(R"(ads_Inter_fail {"errormsg":"Capping_time","placement":"menu"})"));

    Bridge().ShowAd(Inter, 0, {}, false, {}, /*ignoreCapping=*/true);
    Settle();
    CloseAd();
    // Since the reward closed, 0.5 + 9.5 + 0.5 + 0.5 + 0.5 = 11.5 seconds have run: CloseAd, Show
    // and Settle add 0.5 a time. 30 - 11.5 leaves 18.5.
    float remain = 0;
    EXPECT_FALSE(Bridge().checkCappingTime(remain));
    EXPECT_NEAR(remain, 18.5, 0.2); // That close has not restarted it.
    // The callback reads `period` by reference, so 5 applies at once, and the 11.5 seconds already
    // run are enough.
    period = 5;
    EXPECT_TRUE(Bridge().checkCappingTime());
}

TEST_F(AdsBridge, LosingFocusRestartsTheAppOpenCapping) {
    Start();
    Bridge().SetCappingTime([] { return 30.0f; }, Aoa, /*isShowStart=*/true);
    // An ad is allowed at the start here, so the refusal must come from the loss of focus.
    world->SetFocused(false);
    EXPECT_FALSE(Bridge().checkCappingTime(Aoa));
}

TEST_F(AdsBridge, OnlyBannersAndRectanglesPassWhileAFullScreenAdIsUp) {
    AddUnit(Reward, Max, "reward");
    AddUnit(Banner, Base, "banner");
    StartWith(Inter, Admob);
    Show(Inter);
    states.clear();
    Show(Reward);
    Show(Banner);
    // None is the refused Reward; PreOpen and Open are the banner, which passes while the Inter is
    // up.
    EXPECT_THAT(states, ElementsAre(None, PreOpen, Open));
    EXPECT_THAT(AnalyticsOf(*this), Contains(R"(ads_Reward_fail {"errormsg":"Another_AD_showing"})"));
}

TEST_F(AdsBridge, AnUnloadedUnitIsRefusedWithANoticeThatFadesEvenInAPause) {
    AddUnit(Reward, Admob);
    Server().script.loadSeconds = 100;
    Start();
    Time::SetScale(0);
    Bridge().ShowAd(Reward, 0, Recorder(), /*isShowNoAd=*/true, "shop");
    // The refusal arrives later, not inside ShowAd. At 1.3 seconds the notice is still up and by
    // 1.5 it is gone, although the time scale is 0.
    EXPECT_THAT(states, IsEmpty());
    RunFor(1.3);
    EXPECT_THAT(states, ElementsAre(None));
    EXPECT_TRUE(FindObject("NoAd"));
    RunFor(0.2);
    EXPECT_FALSE(FindObject("NoAd"));
    EXPECT_THAT(AnalyticsOf(*this), ElementsAre(R"(ads_Reward_fail {"errormsg":"AD_not_ready","placement":"shop"})"));
}

TEST_F(AdsBridge, AnIndexBeyondTheUnitsThrowsAndPostsNothing) {
    StartWith(Inter, Base);
    EXPECT_THAT(
        [this] { Bridge().ShowAd(Inter, 2, Recorder()); },
        ThrowsMessage<std::out_of_range>("your Inter only has 1 IDs! \nwhat do u mean: \"Show Inter ID number 2\"?"));
    EXPECT_THROW(Bridge().IsAdLoaded(Inter, -1), std::out_of_range);
    Settle();
    EXPECT_THAT(states, IsEmpty());
}

// No Inter unit is configured, yet the request is answered with a full run of states and no view.
// Reward still goes through its real network.
TEST_F(AdsBridge, ATestBuildAnswersAllButRewardedRequestsItself) {
    Config().CHEAT_BUILD = true;
    StartWith(Reward, Admob);
    Show(Inter);
    EXPECT_THAT(states, ElementsAre(Open, Closed, Watched));
    EXPECT_FALSE(Surface());
    Show(Reward);
    EXPECT_TRUE(Surface());
}

// The callback throws for each state it is told. The ad must still close and the unit load again,
// which WaitUntilLoaded proves.
TEST_F(AdsBridge, ACallbackThatThrowsStopsNeitherTheShowNorTheReload) {
    StartWith(Inter, Admob);
    Bridge().ShowAd(Inter, 0, [](int, AdUnitState) { throw std::runtime_error("boom"); });
    Settle();
    CloseAd();
    WaitUntilLoaded(Inter);
    EXPECT_EQ(log.TakeErrors("Error on invoke PreOpen: boom"), 1);
    EXPECT_EQ(log.TakeErrors("[Tarlo3rdLib]==> Callback Closed - Inter error: "), 1);
    log.TakeErrors("==> Callback ");
    EXPECT_EQ(log.TakeErrors("boom"), 3);
}

// One failing network is enough: Pangle has no unit here, yet the Admob unit is handed to the Base
// module.
TEST_F(AdsBridge, TheTestNetworkStandsInWhileAnyNetworkIsNotReady) {
    AddUnit(Reward, Admob);
    Server().script.networksThatFailToStart = {"Pangle"};
    Start();
    EXPECT_TRUE(log.Contains("result = False, error code = 4000"));
    EXPECT_EQ(Bridge().GetModule(Reward, 0).adNetWork(), Base);
    Show(Reward);
    EXPECT_THAT(states, ElementsAre(None));
}

TEST_F(AdsBridge, UnitsThatNoModuleCanServeLeaveTheRestOfTheStartWhole) {
    AddUnit(Native, Base, "native");
    AddUnit(NativeOverlay, Yandex, "overlay");
    AddUnit(Inter, Pangle, "p1");
    AddUnit(Reward, Max, "twice");
    AddUnit(Reward, Max, "twice");
    AddUnit(MRecs, IronSource, "rectangle");
    Start();
    // The two are Native and NativeOverlay. Bad entries are logged and passed over, and the
    // rectangle still loads. A repeated id leaves even the first Reward unit unloaded.
    EXPECT_EQ(log.TakeErrors("on the test network is not implemented"), 2);
    EXPECT_EQ(log.TakeErrors("Unit Inter not implement yet! Consider create class KEVO.AdUnitModuleInter_Pangle"), 1);
    EXPECT_EQ(log.TakeErrors("\"twice\" is listed twice"), 1);

    EXPECT_TRUE(Bridge().isInitDone());
    WaitUntilLoaded(MRecs);
    for (const AD_TYPE format : {Native, NativeOverlay, Inter, Reward})
        EXPECT_FALSE(Bridge().IsAdLoaded(format)) << NameOf(format);
}

// Units of a format share one numbering across networks, so Inter 1 is the Admob unit, which the
// Max module must turn away.
TEST_F(AdsBridge, AModuleRefusesAnotherNetworksUnit) {
    AddUnit(Inter, Max, "max");
    AddUnit(Inter, Admob, "admob");
    Start();
    Bridge().GetModule(Max).ShowAsync(Inter, Recorder(), 1);
    Settle();
    EXPECT_THAT(states, ElementsAre(None));
    EXPECT_FALSE(Surface());
    EXPECT_EQ(log.TakeErrors("==>wrong ad net Admob - but current is Max"), 1);
}

TEST_F(AdsBridge, FiveTapsOfAFourthFingerOpenADebuggerOnlyWhenAllowed) {
    const auto gesture = [this](float spread) {
        Input& input = Input::Current();
        // Finger 1 lands `spread` to the right of the others: with 100 the x values are 10, 110
        // and 10. The narrow spread opens the mediation network's inspector, and 900 opens
        // AdMob's.
        for (const int finger : {0, 1, 2})
            input.FeedTouch(finger, TouchPhase::Began, {10 + spread * static_cast<float>(finger % 2), 10});
        for (int tap = 0; tap < 5; ++tap) {
            input.FeedTouch(3, TouchPhase::Began, {});
            input.FeedTouch(3, TouchPhase::Ended, {});
            Step(3);
        }
        for (const int finger : {0, 1, 2})
            input.FeedTouch(finger, TouchPhase::Ended, {});
        Step(2);
    };
    Config().MEDIATION_NETWORK = Max;
    Start();
    gesture(100);
    EXPECT_FALSE(Surface());

    Config().IsMediationDebugger = true;
    gesture(100);
    EXPECT_EQ(Surface()->presentation.title, "MAX inspector");
    CloseAd();
    gesture(900);
    EXPECT_EQ(Surface()->presentation.title, "AdMob inspector");
}

TEST(AdsConfiguration, TheShippedOneIsKindToAPlayer) {
    const KEVO_Data shipped = KEVO_Data::Read(Assets::LoadJson("data/KEVO_Data.json"));
    EXPECT_EQ(shipped.FirebaseRemoteDatas.Entries().size(), 46u);
    EXPECT_EQ(shipped.getAdUnitIds(Aoa, Base).size(), 2u);
    for (const char* key : {"is_first_install_show_aoa", "can_show_inter_second", "can_show_reward_second"})
        EXPECT_EQ(*shipped.FirebaseRemoteDatas.Find(key), "false") << key;
    for (const AD_TYPE format : AdTypes)
        EXPECT_EQ(shipped.getAdNetOfID(format, 0), format == Native || format == NativeOverlay ? Admob : Base);
}

TEST(AdsConfiguration, AFaultNamesItsField) {
    const auto read = [] {
        // "Mux" is no known network. The message must give the path down to the index, 0 for the
        // first Inter entry.
        KEVO_Data::Read(JsonNode::Parse(R"({"adUnits": {"Inter": [{"network": "Mux", "UnitId": "a"}]}})", "ads"));
    };
    EXPECT_THAT(read, ThrowsMessage<AssetError>(HasSubstr("adUnits.Inter[0].network")));
}

TEST_F(AdsBridge, TellsListenersElsewhereOfFocusChanges) {
    struct Listener final : Component, IAppStateChange {
        void OnAppStateChanged(bool focus) override { heard.push_back(focus); }
        std::vector<bool> heard;
    };
    Start();
    const auto& elsewhere = SceneObject::Create("Listener").AddComponent<Listener>();
    // A listener on the bridge's own object is left out, so a component placed there cannot rely
    // on this call.
    const auto& onTheBridge = Bridge().GetObject().AddComponent<Listener>();
    world->SetFocused(false);
    world->SetFocused(true);
    EXPECT_THAT(elsewhere.heard, ElementsAre(false, true));
    EXPECT_THAT(onTheBridge.heard, IsEmpty());
}

TEST_F(AdsBridge, AnOverlayRaisesPreOpenWithItsUnitAndThenBare) {
    StartWith(NativeOverlay, Admob);
    // OnPreOpen is raised twice for one show, with 3 values and then with none, so a handler must
    // check the size before it reads `datas`.
    std::vector<std::size_t> lengths;
    Bridge().AddCallback(NativeOverlay, AdUnitEvent::OnPreOpen,
                         [&](AD_NETWORK, const AdEventData& datas) { lengths.push_back(datas.size()); });
    Show(NativeOverlay);
    EXPECT_THAT(lengths, ElementsAre(3, 0));
}

} // namespace
} // namespace gloomers::KEVO
