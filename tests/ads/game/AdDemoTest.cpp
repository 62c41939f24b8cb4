/*
 * Plays the ad demo page through its own buttons, with screenshots on the way. A test run for each
 * listed network shows and hides the formats it has; the others cover the page's direct AdMob
 * component, the report popups, a collapsed rectangle and the consent form. Units are moved to a
 * network before the page opens, and OpenDemo first closes the app-open ad that greets the player.
 * Several tests stop game time to check that popups still work in a pause.
 */
#include "ads/game/AdGameFixture.h"
#include "content/ui/Kit.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"

namespace gloomers {
namespace {

using enum KEVO::AD_TYPE;
using enum KEVO::AD_NETWORK;
using testing::ElementsAre;
using testing::SizeIs;

struct AdsDemoFixture : AdGameFixture {
    /// The direct AdMob component greets the page with its app-open ad.
    void OpenDemo() {
        Scenes::Current().LoadNow("AdDemo");
        ui.WaitFor("FullScreenAd/Close");
        TapAndSettle("FullScreenAd/Close");
        RunFor(1);
    }
};

struct AdsDemoNetwork : AdsDemoFixture, testing::WithParamInterface<KEVO::AD_NETWORK> {
    void Capture(std::string_view what) { ui.Screenshot(fmt::format("ads-{}-{}", GetParam(), what)); }
};

// The table decides which formats are tried on a network, so a newly supported format must be
// added here to be tested.
TEST_P(AdsDemoNetwork, ShowsAndHidesEveryFormatThatTheNetworkHas) {
    const std::map<AD_NETWORK, std::set<AD_TYPE>> formatsOf{
        {Base, {Aoa, Inter, Reward, Banner, MRecs, Collapse}},
        {Max, {Aoa, Inter, Reward, Banner, MRecs}},
        {Admob, {Aoa, Inter, Reward, Banner, MRecs, Collapse, Native, NativeOverlay}},
        {Pangle, {Aoa, Native}}};
    const std::map<AD_TYPE, std::string> fullScreen{{Aoa, "App-open"}, {Inter, "Interstitial"}, {Reward, "Rewarded"}};
    const std::map<AD_TYPE, std::string> boxes{{Banner, "banner"},
                                               {MRecs, "rectangle"},
                                               {Collapse, "collapsible"},
                                               {Native, "native"},
                                               {NativeOverlay, "overlay"}};
    for (const AD_TYPE format : formatsOf.at(GetParam()))
        MoveUnits(format, GetParam());
    OpenDemo();

    for (const AD_TYPE format : formatsOf.at(GetParam())) {
        WaitUntilLoaded(format);
        const bool isBox = boxes.contains(format);
        // Full-screen formats share one view. Native has two: Admob draws it in AdNative, while
        // Pangle's comes in an ordinary AdBox.
        const char* view = !isBox ? "FullScreenAd" : format == Native && GetParam() == Admob ? "AdNative" : "AdBox";
        Insist(view, [&] { ui.Tap(isBox ? "Show " + boxes.at(format) : fullScreen.at(format)); });
        Capture(NameOf(format));
        // A box goes with its own Hide button, a full-screen ad with its Close; either must be
        // gone before the next format is tried.
        TapAndSettle(isBox ? "Hide " + boxes.at(format) : "FullScreenAd/Close");
        EXPECT_FALSE(ui.IsShown(view)) << NameOf(format);
    }
}

// Names each run after its network instead of a number.
INSTANTIATE_TEST_SUITE_P(AdsNetworks, AdsDemoNetwork, testing::Values(Base, Admob, Max, Pangle),
                         [](const auto& network) { return std::string(NameOf(network.param)); });

using AdsDemo = AdsDemoFixture;

TEST_F(AdsDemo, TheDirectComponentShowsOnlyItsFirstAppOpenAdUnaskedAndReusesItsBanner) {
    OpenDemo();
    EXPECT_FALSE(ui.IsShown("FullScreenAd"));
    // Exactly one impression: the greeting ad, with no second one unasked.
    EXPECT_THAT(AnalyticsOf(*this, "ad_impression"),
                ElementsAre(R"(ad_impression {"ad_platform":"AdMob","value":0.0015,"currency":"USD"})"));
    TapAndSettle("Direct app-open");
    TapAndSettle("FullScreenAd/Close");

    TapAndSettle("Direct banner");
    EXPECT_FALSE(ui.IsShown("AdBox/Close"));
    // The collapsible banner reuses the plain one's view, so its creation is logged once although
    // two banners were shown.
    TapAndSettle("Direct collapsible");
    TapAndSettle("AdBox/Close");
    EXPECT_EQ(log.Count("Creating banner view"), 1);
    TapAndSettle("Direct remove");
    EXPECT_FALSE(ui.IsShown("AdBox"));
    // The greeting ad, the direct app-open, the banner and the collapsible pay once each, which
    // makes 4.
    EXPECT_THAT(AttributionOf(*this, "ad_revenue"), SizeIs(4));
}

TEST_F(AdsDemo, TheRemoteValuesPopupListsEveryKeyAndClosesInAPause) {
    OpenDemo();
    Time::SetScale(0);
    // The second round shows that a closed popup can be opened again.
    for (int opening = 0; opening < 2; ++opening) {
        TapAndSettle("Remote values");
        EXPECT_TRUE(ui.Shows("<color=red>map_id_ads</color>:" + std::string(23, ' ') + "2-4-6-9\n"));
        EXPECT_FALSE(ui.CanTap("Rewarded"));
        ui.Screenshot("ads-remote-values");
        TapAndSettle("Report/Close");
        EXPECT_FALSE(ui.IsShown("Report"));
    }
}

TEST_F(AdsDemo, EachInspectorListsWhatItsNetworkWasToldAndClosesInAPause) {
    MoveUnits(Reward, Max);
    OpenDemo();
    Time::SetScale(0);
    for (const auto& [button, line] :
         {std::pair{"AdMob inspector", "Mintegral consent: yes"}, std::pair{"MAX inspector", "User consent: yes"}}) {
        TapAndSettle(button);
        EXPECT_TRUE(ui.Shows(line)) << line;
        EXPECT_FALSE(ui.CanTap("Rewarded"));
        ui.Screenshot(fmt::format("ads-{}", button));
        TapAndSettle("Report/Close");
        EXPECT_FALSE(ui.IsShown("Report"));
    }
}

TEST_F(AdsDemo, ACollapsedTestRectangleGivesItsWidthToItsText) {
    OpenDemo();
    WaitUntilLoaded(MRecs);
    Insist("AdBox", [this] { ui.Tap("Show rectangle"); });
    TapAndSettle("AdBox/Action");
    EXPECT_EQ(ui.TextOf("AdBox/Action"), "Full");
    const auto widthOf = [this](std::string_view path) { return RectTransform::Of(ui.Find(path)).Size().x; };
    // In a box 300 wide, the description must be wider than 180.
    EXPECT_GT(widthOf("AdBox/Description"), widthOf("AdBox") * 0.6f);
    ui.Screenshot("ads-collapsed-rectangle");
}

TEST_F(AdsDemo, TheConsentFormCoversTheGameAndStoresARefusalInAPause) {
    // Without a stored answer the form comes up at the start. The pause is set before StartAds, so
    // the form must work at time scale 0 throughout.
    Preferences::DeleteKey(services::LocalConsent::AnswerKey);
    Kit::TextButton(Kit::MakeScreen(SceneObject::Create("Game"), 50), "Under", Placement::Centered({}, {300, 120}), "");
    Time::SetScale(0);
    StartAds();
    ui.Screenshot("ads-consent");
    EXPECT_FALSE(ui.CanTap("Under"));
    TapAndSettle("ConsentForm/Decline");
    EXPECT_FALSE(ui.IsShown("ConsentForm"));
    EXPECT_TRUE(ui.CanTap("Under"));
    // 0 is a stored refusal; the default of -1 would show that nothing was saved.
    EXPECT_EQ(Preferences::GetInt(services::LocalConsent::AnswerKey, -1), 0);
}

} // namespace
} // namespace gloomers
