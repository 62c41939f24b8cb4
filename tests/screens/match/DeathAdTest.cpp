/*
 * Revives a dead player through the whole path of a rewarded ad, once by tapping and once by the
 * keys alone. Each test waits until a rewarded ad is loaded, dies, opens the ad from the death
 * screen, takes the reward and checks that the match runs again. Both run once for each network in
 * the list at the end.
 */
#include "ads/bridge/AdBridge.h"
#include "ads/bridge/KEVO_Data.h"
#include "content/ads/AdsContent.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Find.h"
#include "screens/match/HudFixture.h"
#include "services/local/LocalConsent.h"

namespace gloomers {
namespace {

using KEVO::AD_NETWORK;
using KEVO::AD_TYPE;

/// The death screen on the game's own ad library, in place of the scripted ads, with the rewarded units on one
/// network.
class HudDeathAd : public HudFixture, public testing::WithParamInterface<AD_NETWORK> {
protected:
    // The order counts: the scripted ads go before the managers are built, the consent answer is
    // already stored by then, and the units get their network before the bridge is asked for here.
    HudDeathAd() {
        DestroyImmediate(ads->GetObject());
        DestroyImmediate(*FindObject("Analytics"));
        Preferences::SetInt(services::LocalConsent::AnswerKey, 1);
        BuildWhole(AddAdManagers);
        for (KEVO::AdUnitData& unit : KEVO::KEVO_Data::Current().adUnits[AD_TYPE::Reward])
            unit.network = GetParam();
        KEVO::AdBridge::Instant();
    }

    /// Taps the offer until its ad is up: the test network fails a show now and then.
    void OpenTheAd(std::string_view offer) {
        for (int tries = 0; tries < 8 && !ui.IsShown("FullScreenAd"); ++tries) {
            ui.Tap(offer);
            RunFor(0.7);
        }
        ASSERT_TRUE(ui.IsShown("FullScreenAd"));
    }
};

TEST_P(HudDeathAd, ARevivePaysWhileTheDeathScreenHoldsTheMatch) {
    Play(GameMod::Maze);
    ASSERT_TRUE(RunUntil([] { return KEVO::AdBridge::Instant().IsAdLoaded(AD_TYPE::Reward); }, 60));
    Die();
    const float clock = Hud().timeCount;
    // An assertion that fails inside the helper ends just the helper; the wrapper ends the test
    // too.
    ASSERT_NO_FATAL_FAILURE(OpenTheAd("Death/Accept"));
    ui.Tap("FullScreenAd/Reward");
    RunFor(0.5);
    ui.Tap("FullScreenAd/Continue");
    RunFor(0.5);

    EXPECT_FALSE(Game().isGameOver);
    EXPECT_FALSE(ui.IsShown("Death/Accept"));
    EXPECT_EQ(Time::Scale(), 1);
    // The revive adds 90 seconds to the time left at death. The tolerance covers the play since
    // then.
    EXPECT_NEAR(Hud().timeCount, clock + 90, 1);
}

TEST_P(HudDeathAd, TheKeysAloneReviveThroughTheAd) {
    Device::Current().hasTouchscreen = false;
    Play(GameMod::Maze);
    ASSERT_TRUE(RunUntil([] { return KEVO::AdBridge::Instant().IsAdLoaded(AD_TYPE::Reward); }, 60));
    Die();
    for (int tries = 0; tries < 8 && !ui.IsShown("FullScreenAd"); ++tries) {
        PressKey(Control::Enter);
        RunFor(0.7);
    }
    ASSERT_TRUE(ui.IsShown("FullScreenAd"));
    EXPECT_FALSE(Screen::Current().cursorLocked);
    // The first Enter takes the reward, the second closes the ad.
    PressKey(Control::Enter);
    RunFor(0.5);
    PressKey(Control::Enter);
    RunFor(0.5);

    EXPECT_FALSE(ui.IsShown("FullScreenAd"));
    EXPECT_FALSE(Game().isGameOver);
    EXPECT_EQ(Time::Scale(), 1);
}

INSTANTIATE_TEST_SUITE_P(, HudDeathAd, testing::Values(AD_NETWORK::Base, AD_NETWORK::Admob, AD_NETWORK::Max),
                         [](const auto& info) { return std::string(KEVO::NameOf(info.param)); });

} // namespace
} // namespace gloomers
