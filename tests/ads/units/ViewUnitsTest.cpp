/*
 * Covers the ads that share the screen with the game: banners, rectangles, collapsible banners and
 * native overlays. The tests look at the surface's frame as well as at states and requests,
 * because place and size are part of the behaviour. Those shared by Admob and Max take the network
 * as a parameter and branch where the two differ; the rest pin down one network or the test box.
 * Config() is set before the unit is started.
 */
#include "ads/AdsFixture.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace gloomers::KEVO {
namespace {

using enum AD_TYPE;
using enum AD_NETWORK;
using enum AdUnitState;
using testing::ElementsAre;
using testing::MatchesRegex;

void UsePhoneScreen() {
    Screen& screen = Screen::Current();
    screen.width = 1080;
    screen.height = 2160;
    screen.dpi = 420;
}

std::string NetworkName(const testing::TestParamInfo<AD_NETWORK>& info) {
    return std::string(NameOf(info.param));
}

struct AdsViewNetwork : AdsFixture, testing::WithParamInterface<AD_NETWORK> {};

TEST_P(AdsViewNetwork, ABannerStaysHiddenUntilAskedAndReportsOnlyClicks) {
    StartWith(Banner, GetParam());
    EXPECT_FALSE(Surface());
    Show(Banner, "ignored");
    // AdMob has no anchor at the middle of a side.
    EXPECT_EQ(Surface()->presentation.frame.anchor, GetParam() == Max ? Vec2(0, 0.5f) : Vec2(0.5f, 1));
    ClickAd();
    // There is no Open state, although the banner is on screen.
    EXPECT_THAT(states, ElementsAre(PreOpen, Click));

    Bridge().HideAd(Banner);
    // A load that finishes while the banner is hidden must not bring it back. It also supplies the
    // second analytics event, which carries a value where the first has a placement.
    Bridge().LoadAd(Banner);
    RunFor(1);
    EXPECT_FALSE(Surface());
    EXPECT_THAT(AnalyticsOf(*this, "ads_Banner_loaded"),
                ElementsAre(R"(ads_Banner_loaded {"placement":"none"})", R"(ads_Banner_loaded {"value":"1"})"));
    EXPECT_EQ(AnalyticsOf(*this, "CHECK_REV").size(), GetParam() == Max ? 2u : 1u); // MAX checks on a click as well.
}

TEST_P(AdsViewNetwork, ABannerPeriodRefreshesAdmobAndStopsMaxRefreshing) {
    Config().BannerDefaultShow = true;
    AddUnit(Banner, GetParam());
    Bridge().SetCappingTime([] { return 20.0f; }, Banner);
    RunFor(45);
    EXPECT_TRUE(Surface());
    // With a period of 20 s, Admob requests at the start, at 20 s and at 40 s. On Max the period
    // stops the refreshing, which leaves the first request alone.
    EXPECT_EQ(RequestCount(), GetParam() == Admob ? 3 : 1);
}

TEST_P(AdsViewNetwork, ATestBuildHidesADefaultBanner) {
    // The test build wins over the default show when both are set.
    Config().BannerDefaultShow = Config().CHEAT_BUILD = true;
    StartWith(Banner, GetParam());
    EXPECT_FALSE(Surface());
}

TEST_P(AdsViewNetwork, ARectangleSitsAtItsPointAndRefreshesWhileShown) {
    UsePhoneScreen();
    Config().MrecsPosition = BannerPosition::Custom;
    // Percentages of the screen at which the rectangle's centre lies.
    AddUnit(MRecs, GetParam()).Position = {50, 80};
    Start();
    Bridge().SetCappingTime([] { return 30.0f; }, MRecs);
    Show(MRecs);
    const Vec2 corner = Surface()->presentation.frame.offset;
    // Half of 411.43 less half the rectangle's width of 300 gives 55.714; 80 percent of 822.86
    // less half its height of 250 gives 533.286, negative because it runs downwards. Admob drops
    // the fractions.
    EXPECT_TRUE(Near({corner, 0}, GetParam() == Max ? Vec3(55.714f, -533.286f, 0) : Vec3(55, -533, 0)));

    // The period of 30 s passes twice in 62 s, and each refresh reports another Open. Once the
    // rectangle is hidden, the same span adds no state.
    RunFor(62);
    EXPECT_THAT(states, ElementsAre(PreOpen, Open, Open, Open));
    EXPECT_TRUE(Surface());
    Bridge().HideAd(MRecs);
    RunFor(62);
    EXPECT_FALSE(Surface());
    EXPECT_EQ(states.size(), 4u);
}

TEST_P(AdsViewNetwork, WithoutAPeriodHidingARectangleLoadsAFreshOne) {
    StartWith(MRecs, GetParam());
    // A period of 0 counts as none. Hiding then asks for a new ad at once, which makes two
    // requests with that of the start.
    Bridge().SetCappingTime([] { return 0.0f; }, MRecs);
    Bridge().HideAd(MRecs);
    EXPECT_EQ(RequestCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(AdsModules, AdsViewNetwork, testing::Values(Admob, Max), NetworkName);

using AdsViewUnits = AdsFixture;

TEST_F(AdsViewUnits, AnAdaptiveMaxBannerDividesTheScreensWidthAndRefreshesItself) {
    UsePhoneScreen();
    Config().IsAdptiveBanner = Config().BannerDefaultShow = true;
    // A width of 2 is a divisor here: 411.43 / 2 = 205.714.
    AddUnit(Banner, Max).Size = {2, 0};
    Start();
    EXPECT_FLOAT_EQ(Surface()->presentation.frame.size.x, 205.71428f);
    // No period is set, so the second request within 31 s comes from the banner's own refresh.
    RunFor(31);
    EXPECT_EQ(RequestCount(), 2);
}

TEST_F(AdsViewUnits, AReplacedAdmobRectangleLeavesTheScreen) {
    StartWith(MRecs, Admob);
    Show(MRecs);
    // Held as a Ref to see the old surface destroyed once its successor has loaded; otherwise two
    // rectangles could be on screen together.
    const Ref<PlainSurface> first = Surface();
    Bridge().LoadAd(MRecs);
    RunFor(1);
    EXPECT_FALSE(first);
    Bridge().HideAd(MRecs);
    EXPECT_FALSE(Surface());
}

TEST_F(AdsViewUnits, AnAdmobCollapsibleBannerAsksAnewAtEveryShow) {
    Config().CollapsePosition = BannerPosition::BottomCenter;
    StartWith(Collapse, Admob);
    // Unlike the other formats, this one does not load at the start but at each show.
    EXPECT_EQ(RequestCount(), 0);
    Show(Collapse);
    Settle();
    const float expandedHeight = Surface()->presentation.frame.size.y;
    CloseAd();
    // Closing shrinks the banner to its collapsed height and does not remove it.
    EXPECT_LT(Surface()->presentation.frame.size.y, expandedHeight);
    EXPECT_THAT(states, ElementsAre(PreOpen, Watched, Open, Closed));

    Show(Collapse);
    const auto& requests = Server().Requests();
    ASSERT_EQ(requests.size(), 2u);
    const std::string id = requests[0].extras.at("collapsible_request_id");
    // The id has the 8-4-4-4-12 shape of a UUID and must differ between requests.
    EXPECT_THAT(id, MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_NE(id, requests[1].extras.at("collapsible_request_id"));
    EXPECT_EQ(requests[1].extras.at("collapsible"), "bottom");
}

TEST_F(AdsViewUnits, TheTestBoxOpensFullAndItsButtonCollapsesIt) {
    Config().CollapsePosition = BannerPosition::BottomCenter;
    StartWith(Collapse, Base);
    Show(Collapse);
    // The box reports Click by itself; the test has pressed nothing yet.
    EXPECT_THAT(states, ElementsAre(PreOpen, Click, Open));
    const RectTransform& box = RectTransform::Of(*FindObject("Box"));
    // The open box spans 0.3 to 0.7 of the width and 0.3 of the height. The button turns it into a
    // strip from 0.12 to 0.88 that is 0.12 high.
    EXPECT_EQ(Vec4(box.AnchorMin(), box.AnchorMax()), Vec4(0.3f, 0, 1 - 0.3f, 0.3f));
    FindObject("First")->GetComponent<Button>()->Press();
    EXPECT_EQ(Vec4(box.AnchorMin(), box.AnchorMax()), Vec4(0.12f, 0, 1 - 0.12f, 0.12f));
    Bridge().HideAd(Collapse);
    EXPECT_FALSE(FindObject("Box"));
}

TEST_F(AdsViewUnits, AClosedOverlayIsNotLoadedUntilItsSuccessorArrives) {
    StartWith(NativeOverlay, Admob);
    Show(NativeOverlay);
    EXPECT_THAT(states, ElementsAre(PreOpen));
    EXPECT_EQ(Surface()->presentation.frame.anchor, Vec2(0.5f, 0));
    EXPECT_EQ(Surface()->presentation.buttonColor, Colors::Green);
    Bridge().HideAd(NativeOverlay);
    EXPECT_FALSE(Surface());

    Show(NativeOverlay);
    // A slow load opens a gap after the close, in which the unit must count as not loaded. When
    // the successor arrives it must stay off the screen.
    Server().script.loadSeconds = 2;
    CloseAd();
    EXPECT_FALSE(Bridge().IsAdLoaded(NativeOverlay));
    WaitUntilLoaded(NativeOverlay);
    EXPECT_FALSE(Surface());
}

} // namespace
} // namespace gloomers::KEVO
