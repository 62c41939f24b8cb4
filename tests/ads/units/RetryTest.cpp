/*
 * Checks how units try again after a failed load: the gaps between requests, whether the reload
 * switch stops them, and whether they go on while the game is held at time scale 0. Failures are
 * scripted on the server before the start; then simulated time runs and the recorded waits and
 * requests are compared. A table gives each format and network pair its schedule and its answer to
 * the switch. The other tests cover single rules and the test network, which makes up its own
 * failures.
 */
#include "ads/AdsFixture.h"
#include "engine/scene/Time.h"

namespace gloomers::KEVO {
namespace {

using enum AD_TYPE;
using enum AD_NETWORK;
using testing::ElementsAre;

struct RetryCase {
    AD_TYPE format;
    AD_NETWORK network;
    // True where SetReload(false) stops the retry, so that a failed load leaves one request
    // instead of two.
    bool obeysSwitch = false;
    // Seconds between requests. They double from 2 up to a ceiling of 64, where they stay; only
    // rectangles on Max keep to a flat 2.
    std::vector<int> waits = {2, 4, 8, 16, 32, 64, 64};
};

void PrintTo(const RetryCase& each, std::ostream* out) {
    *out << NameOf(each.format) << '_' << NameOf(each.network);
}

struct AdsRetryFixture : AdsFixture {
    // Runs before the base class's destructor, while the log still exists, and takes the error
    // lines that the provoked failures leave, in both spellings.
    ~AdsRetryFixture() override {
        for (const char* piece : {"fail", "Fail", "Waterfall Name", "and Test Name"})
            log.TakeErrors(piece);
    }

    // The failures must be scripted before Start, which makes the first request.
    void StartFailing(AD_TYPE format, AD_NETWORK network, int failures) {
        AddUnit(format, network);
        FailLoads(failures);
        Start();
        // A collapsible banner requests nothing until it is shown, so the show has to provoke its
        // first failure.
        if (format == Collapse)
            Bridge().ShowAd(Collapse);
        frameTime = 0.05;
    }
};

struct AdsRetry : AdsRetryFixture, testing::WithParamInterface<RetryCase> {};

TEST_P(AdsRetry, FollowsItsSchedule) {
    StartFailing(GetParam().format, GetParam().network, 7);
    // The default waits add up to 190 s, so 200 s hold all seven failures and the eighth request,
    // which succeeds.
    RunFor(200);
    EXPECT_EQ(Waits(), GetParam().waits);
    EXPECT_EQ(AnalyticsOf(*this, fmt::format("ads_{}_loadFailed", GetParam().format)).size(), 7u);
}

TEST_P(AdsRetry, StopsOnlyWhereItObeysTheSwitch) {
    // Set before the start, so that the first failure already meets the switch. The retry would be
    // due after 2 s, well within the 5 s below.
    Bridge().SetReload(false, {GetParam().format});
    StartFailing(GetParam().format, GetParam().network, 1);
    RunFor(5);
    EXPECT_EQ(RequestCount(), GetParam().obeysSwitch ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(AdsModules, AdsRetry,
                         testing::ValuesIn(std::vector<RetryCase>{
                             {Reward, Max},
                             {Reward, Admob},
                             {Inter, Max, true},
                             {Inter, Admob},
                             {Aoa, Max},
                             {Aoa, Admob, true},
                             {Aoa, Pangle},
                             {Banner, Max, true},
                             {Banner, Admob},
                             {Collapse, Admob},
                             {MRecs, Max, true, std::vector(7, 2)},
                             {MRecs, Admob},
                             {Native, Admob},
                             {NativeOverlay, Admob},
                         }),
                         testing::PrintToStringParamName());

using AdsRetryRules = AdsRetryFixture;

TEST_F(AdsRetryRules, ASuccessStartsTheScheduleAnew) {
    StartFailing(Inter, Admob, 2);
    WaitUntilLoaded(Inter);
    // Scripted once the first ad has arrived, so that it hits the load that follows the close.
    Server().script.nextLoads["unit"] = {services::LoadOutcome::Nothing};
    Show(Inter);
    CloseAd();
    WaitUntilLoaded(Inter);
    // After waits of 2 and 4 the load succeeds. The third gap depends on the show and is ignored;
    // the failure after it waits 2 s again, not 8.
    EXPECT_THAT(Waits(), ElementsAre(2, 4, testing::_, 2));
    log.TakeErrors("code: -1");
}

TEST_F(AdsRetryRules, GoOnWhileTheGameIsHeld) {
    // The death screen holds the game at time scale 0 and offers a rewarded ad: a failed load must still come back.
    StartFailing(Reward, Max, 1);
    Time::SetScale(0);
    // The wait before the retry must run on real time, since scaled time stands still here and
    // would never end it.
    WaitUntilLoaded(Reward);
    EXPECT_EQ(RequestCount(), 2);
}

TEST_F(AdsRetryRules, TheTestNetworkLoadsAgainWhileTheGameIsHeld) {
    // A player may watch the death screen's rewarded ad more than once while it holds the game at time scale 0: after
    // every show, and after every made-up failure of the test network, the unit must load again on real time.
    StartWith(Reward, Base);
    Time::SetScale(0);
    for (int show = 0; show < 6; ++show) {
        // Counted before the show, so that a new load can be told from the earlier ones.
        const int loads = log.Count("unit loaded!");
        states.clear();
        Show(Reward);
        TakeReward();
        CloseAd();
        EXPECT_THAT(states,
                    ElementsAre(AdUnitState::PreOpen, AdUnitState::Open, AdUnitState::Watched, AdUnitState::Closed));
        // The long limit leaves room for made-up failures and the waits that follow them.
        ASSERT_TRUE(RunUntil([&] { return log.Count("unit loaded!") > loads; }, 60)) << "after show " << show;
    }
    // Without at least one failure among the loads, the loop would prove nothing about recovering
    // from one.
    EXPECT_GT(log.Count("unit  load failed!"), 0) << "the made-up failures were not met";
}

TEST_F(AdsRetryRules, AdmobRectanglesShareOneTimerSlot) {
    AddUnit(MRecs, Admob, "shown");
    StartFailing(MRecs, Admob, 1);
    // Unit 0 is "shown" and unit 1 is the one that failed. Hiding unit 0 displaces the retry of
    // unit 1 from the shared slot, so the request due after 2 s has still not come after 10 s.
    Bridge().HideAd(MRecs, 0);
    RunFor(10);
    EXPECT_EQ(RequestCount(), 1);
}

} // namespace
} // namespace gloomers::KEVO
