/*
 * Drives the reward, interstitial and app-open formats through the bridge in simulated time and
 * compares the states that the fixture records. A table of format and network pairs feeds two
 * shared tests, one for completed shows and one for failing ones, while the remaining tests pin
 * down rules of single networks. A show needs a loaded unit, so the shared tests wait for the load
 * first and clear the recorded states after it, which leaves the show alone to be compared.
 */
#include "ads/AdsFixture.h"
#include "ads/bridge/NotImplementedError.h"
#include "ads/units/pangle/PangleUnits.h"
#include "engine/ui/Text.h"

namespace gloomers::KEVO {
namespace {

using enum AD_TYPE;
using enum AD_NETWORK;
using enum AdUnitState;
using testing::ElementsAre;

struct FullScreenCase {
    AD_TYPE format;
    AD_NETWORK network;
    // The exact order matters, because networks disagree about it: a reward on Max ends in Closed,
    // Watched, but on Admob in Watched, Closed.
    AdsFixture::States completed;
    // Counted in the log after both rounds, so it must turn up twice.
    const char* closingLine;
};

// GoogleTest finds this overload through PrintToStringParamName and uses the result as the test's
// name. Such names must be unique, so a format and network pair can stand in the table only once.
void PrintTo(const FullScreenCase& each, std::ostream* out) {
    *out << NameOf(each.format) << '_' << NameOf(each.network);
}

struct AdsFullScreen : AdsFixture, testing::WithParamInterface<FullScreenCase> {};

TEST_P(AdsFullScreen, ReportsACompletedShowInItsNetworksOrderAndReloads) {
    const auto& [format, network, completed, closingLine] = GetParam();
    StartWith(format, network);
    // The loop makes no LoadAd call of its own, so the second round depends on the unit loading
    // again after the first close.
    for (int round = 0; round < 2; ++round) {
        WaitUntilLoaded(format);
        states.clear();
        Show(format);
        // The question names Inter in every row, so a reward or app-open show must count as a
        // showing unit too.
        EXPECT_TRUE(Bridge().IsAnyUnitShowing(Inter));
        // The Base rows expect no Click state, so no click is made there.
        if (network != Base)
            ClickAd();
        // The reward is taken before the close even for Max, which still reports Watched after
        // Closed.
        if (format == Reward)
            TakeReward();
        CloseAd();
        EXPECT_EQ(states, completed);
        EXPECT_FALSE(Bridge().IsAnyUnitShowing(Inter));
        // Neither a network's surface nor the Box object of the test network may stay behind.
        EXPECT_FALSE(Surface() || FindObject("Box"));
    }
    EXPECT_EQ(log.Count(closingLine), 2);
}

TEST_P(AdsFullScreen, AShowThatFailsIsInterruptedAndBlocksNothing) {
    const AD_TYPE format = GetParam().format;
    StartWith(format, GetParam().network);
    // Scripts one failing show for the networks that the server plays; the test network ignores
    // the script and is simply tried until it fails.
    Server().script.failingShows["unit"] = 1;
    // The test network fails by chance, one show in ten.
    for (int attempt = 0; attempt < 200 && states != States{PreOpen, Interupt}; ++attempt) {
        WaitUntilLoaded(format);
        states.clear();
        Bridge().ShowAd(format, 0, Recorder());
        // An ad that opened after all must be closed before the next attempt. Otherwise time runs
        // past the open timeout, so that a show that got no answer is given up. Reading back()
        // relies on ShowAd recording PreOpen before it returns.
        if (states.back() == Open)
            CloseAd();
        else
            RunFor(AdUnitModuleAoa_Pangle::OpenTimeout + 1);
    }
    // With one show in ten failing, the chance that 200 attempts all succeed is 0.9 to the power
    // of 200, less than one in a billion.
    EXPECT_THAT(states, ElementsAre(PreOpen, Interupt));
    EXPECT_FALSE(Bridge().IsAnyUnitShowing(Inter));
    WaitUntilLoaded(format);
    log.TakeErrors("fail");
}

// Inter on Max and Admob ends in Watched although no reward is taken, while Inter on Base stops at
// Closed.
INSTANTIATE_TEST_SUITE_P(
    AdsModules, AdsFullScreen,
    testing::ValuesIn(std::vector<FullScreenCase>{
        {Reward, Max, {PreOpen, Open, Click, Closed, Watched}, " [Tarlo3rdLib] ==> Reward ad unit closed!!! <=="},
        {Reward, Admob, {PreOpen, Open, Click, Watched, Closed}, "[Tarlo3rdLib]==> ad Reward - ID:unit close! <=="},
        {Reward, Base, {PreOpen, Open, Watched, Closed}, "[Tarlo3rdLib]==> Reward close! <=="},
        {Inter, Max, {PreOpen, Open, Click, Closed, Watched}, "[Tarlo3rdLib][Tarlo3rdLib]==> Interstitial dismissed"},
        {Inter, Admob, {PreOpen, Open, Click, Closed, Watched}, "[Tarlo3rdLib]==> ad Inter - ID:unit close! <=="},
        {Inter, Base, {PreOpen, Open, Closed}, "[Tarlo3rdLib]==> Inter close! <=="},
        {Aoa, Max, {PreOpen, Open, Click, Closed}, "[Tarlo3rdLib]==> ad Aoa close! <=="},
        {Aoa, Admob, {PreOpen, Open, Click, Closed}, "[Tarlo3rdLib]==> ad Aoa - ID:unit close! <=="},
        {Aoa, Pangle, {PreOpen, Open, Click, Closed}, "[PAGAppOpen]-[interaction]:dismiss"},
        {Aoa, Base, {PreOpen, Open, Closed}, "[Tarlo3rdLib]==> Aoa close! <=="},
    }),
    testing::PrintToStringParamName());

using AdsFullScreenUnits = AdsFixture;

TEST_F(AdsFullScreenUnits, AMaxRewardCountsUpToAFifthOfASecondAfterTheClose) {
    StartWith(Reward, Max);
    // A delay of 0.1 s falls inside the window of 0.2 s and ends in Watched; 0.4 s falls outside
    // it and leaves Closed as the last state.
    for (const auto& [delay, last] : {std::pair{0.1f, Watched}, std::pair{0.4f, Closed}}) {
        Server().script.lateRewardSeconds = delay;
        WaitUntilLoaded(Reward);
        Show(Reward);
        TakeReward();
        CloseAd();
        EXPECT_EQ(states.back(), last) << delay;
    }
    // The reward that came too late is not credited to the next show either.
    WaitUntilLoaded(Reward);
    // No reward is taken in this show, so a Watched state could only be the late one from the show
    // before.
    Show(Reward);
    CloseAd();
    EXPECT_EQ(states.back(), Closed);
}

TEST_F(AdsFullScreenUnits, AnAdmobAppOpenAdExpiresAfterFourHours) {
    StartWith(Aoa, Admob);
    // The first tick stops at 14340 s, one minute short of the limit, and the second reaches 14400
    // s.
    world->Tick(4 * 3600 - 60);
    EXPECT_TRUE(Bridge().IsAdLoaded(Aoa));
    world->Tick(60);
    EXPECT_FALSE(Bridge().IsAdLoaded(Aoa));
    Bridge().LoadAd(Aoa);
    WaitUntilLoaded(Aoa);
    // This unit has no way to hide an app-open ad, and says so by throwing.
    EXPECT_THROW(Bridge().HideAd(Aoa), NotImplementedError);
}

TEST_F(AdsFullScreenUnits, AppOpenEventsCarryAPlacementOnlyOnPangle) {
    AddUnit(Aoa, Admob, "admob");
    AddUnit(Aoa, Pangle, "pangle");
    Start();
    // IDs follow the order of AddUnit: 0 is Admob, which reports a bare value, and 1 is Pangle,
    // which reports the placement "resume".
    for (const int ID : {0, 1}) {
        Show(Aoa, "resume", ID);
        CloseAd();
    }
    EXPECT_THAT(AnalyticsOf(*this, "ads_Aoa_show"),
                ElementsAre(R"(ads_Aoa_show {"value":"1"})", R"(ads_Aoa_show {"placement":"resume"})"));
}

TEST_F(AdsFullScreenUnits, TheTestNetworkNamesAndReloadsOnlyTheUnitItShowed) {
    AddUnit(Aoa, Base, "first");
    AddUnit(Aoa, Base, "second");
    Start();
    WaitUntilLoaded(Aoa, 0);
    WaitUntilLoaded(Aoa, 1);
    Show(Aoa, {}, 1);
    EXPECT_EQ(FindObject("Box")->GetComponent<Text>()->text, "Velko SDK Aoa base \n ID: second \n Ad network: Base");
    CloseAd();
    EXPECT_TRUE(Bridge().IsAdLoaded(Aoa, 0));
    // Asked right after the close, before the new load can arrive. Unit 0 still holds its ad,
    // which shows that only unit 1 started over.
    EXPECT_FALSE(Bridge().IsAdLoaded(Aoa, 1));
}

TEST_F(AdsFullScreenUnits, ALoadNeverHidesATestAdThatIsStillUp) {
    StartWith(Reward, Base);
    Show(Reward);
    // If this load took the box down, the close below would have nothing to act on and Closed
    // would not be the last state.
    Bridge().LoadAd(Reward);
    CloseAd();
    EXPECT_EQ(states.back(), Closed);
}

} // namespace
} // namespace gloomers::KEVO
