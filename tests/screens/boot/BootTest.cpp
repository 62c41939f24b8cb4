/*
 * Runs the game from launch to the home screen, and from there through a scene switch, and checks
 * the timing of both. One fixture relaunches the whole game with a chosen amount of memory; the
 * other opens the home screen and runs the switch as a routine on it. Routines advance with the
 * frames, so the tests step or run the world before they read the clock, the UI or the active
 * scene.
 */
#include "content/Content.h"
#include "engine/animation/Animator.h"
#include "engine/core/JsonNode.h"
#include "engine/platform/Device.h"
#include "engine/render/Quality.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/boot/SceneManagerHelper.h"
#include "screens/boot/SceneTransition.h"
#include "support/HomeFixture.h"

#include <algorithm>
#include <set>

namespace gloomers {
namespace {

/// Each wait of a routine ends with a frame, so a chain of them runs a little long.
constexpr float Slack = 0.25f;

class HomeBoot : public WorldFixture {
protected:
    // The memory is set after Relaunch and before StartGame, so the value is in place when the
    // quality level is chosen.
    void Launch(int systemMemoryMb = 4096) {
        Relaunch();
        Device::Current().systemMemoryMb = systemMemoryMb;
        RegisterContent();
        StartGame("");
    }

    UiDriver ui;
};

TEST_F(HomeBoot, GoesThroughTheBarToTheHomeScreenAndTakesLongerForAReturningPlayer) {
    // The first pass is a new player's launch and the second a returning player's, so the order of
    // the pairs matters.
    for (const auto& [toSevenTenths, toHome] : {std::pair{1.3f, 3.9f}, {2.3f, 5.9f}}) {
        Launch();
        RunFor(1.4);
        EXPECT_FALSE(ui.IsShown("LoadingScreen"));
        // This brings the first pass to 1.4 + 0.2 + 1.3 - 0.05 = 2.85 seconds, where the bar
        // stands near seven tenths.
        RunFor(0.2 + toSevenTenths - 0.05);
        EXPECT_NEAR(ui.Find("LoadingScreen/Fill").GetComponent<Image>()->fillAmount, 0.7f, 0.03f);
        EXPECT_TRUE(Device::Current().debugConsoleStarted);

        ASSERT_TRUE(RunUntil([&] { return ui.IsShown("PlayButton"); }));
        // The home screen is already there under the loading screen: its button is shown but
        // cannot be tapped.
        EXPECT_FALSE(ui.CanTap("PlayButton") || SceneManagerHelper::Ins().AsyncOperation);
        ASSERT_TRUE(RunUntil([&] { return !ui.IsShown("LoadingScreen"); }));
        // The middle and the tolerance are both half of Slack, so the wait may run late but not
        // early: 5.4 to 5.65 seconds in the first pass, 7.4 to 7.65 in the second.
        EXPECT_NEAR(Time::RealNow(), 1.5f + toHome + Slack / 2, Slack / 2);
        EXPECT_EQ(Scenes::Current().ActiveName(), "Home");
        EXPECT_TRUE(DataManager::Existing() && AdsManager::Existing());
    }
}

TEST_F(HomeBoot, TheQualityLevelFollowsTheMemory) {
    // The pairs sit on both sides of each limit: levels 1, 2 and 3 begin at 2048, 3072 and 4086
    // megabytes.
    for (const auto& [megabytes, level] : {std::pair{2047, 0}, {2048, 1}, {3071, 1}, {3072, 2}, {4085, 2}, {4086, 3}}) {
        Launch(megabytes);
        Step();
        EXPECT_EQ(Quality::Get().Level(), level) << megabytes;
    }
}

TEST_F(HomeBoot, TheWeaponPackWaitsForTheLoadingScreen) {
    Preferences::SetInt("PlayCounter", 5);
    Launch();
    ASSERT_TRUE(RunUntil([&] { return ui.IsShown("GunPack"); }));
    EXPECT_FALSE(ui.IsShown("LoadingScreen"));
}

class HomeSceneSwitch : public HomeFixture {
protected:
    HomeSceneSwitch() {
        Scenes::Current().Register("Empty", [] {});
    }

    void Switch(const std::string& scene) {
        OpenHome();
        // The routine runs on the HomeScreen object, so the switch depends on that object staying
        // alive.
        ui.Find("HomeScreen").GetTransform().StartRoutine(SceneManagerHelper::Ins().StartLoadScene(scene));
    }

    bool HasArrived() { return Scenes::Current().ActiveName() == "Empty"; }
};

TEST_F(HomeSceneSwitch, WaitsLongerWithLessGraphicsMemoryEvenWhileTheGameIsPaused) {
    for (const auto& [megabytes, seconds] : {std::pair{2048, 2.5f}, {2049, 1.5f}, {4096, 1.5f}, {4097, 0.6f}}) {
        Device::Current().graphicsMemoryMb = megabytes;
        Time::SetScale(0);
        Switch("Empty");
        const float start = Time::RealNow();
        ASSERT_TRUE(RunUntil([&] { return HasArrived(); }));
        EXPECT_NEAR(Time::RealNow() - start, seconds, 0.06f) << megabytes;
        // The wait for the scene goes by real time, but the overlay counts in scaled time and
        // stays at zero while the scale is 0.
        EXPECT_EQ(ui.TextOf("Percentage"), "0%");
    }
}

TEST_F(HomeSceneSwitch, TheOverlayCountsToAHundredAndHidesItself) {
    for (int round = 0; round < 2; ++round) {
        Switch("Empty");
        RunFor(0.5);
        // The overlay gains 60 points a second, so half a second gives 30, or 29 when a frame
        // falls short.
        EXPECT_THAT(ui.TextOf("Percentage"), testing::AnyOf("29%", "30%"));
        RunFor(1.4);
        EXPECT_EQ(ui.TextOf("Percentage"), "100%");
        RunFor(0.2);
        EXPECT_FALSE(ui.IsShown("LoadingOverlay"));
        EXPECT_TRUE(HasArrived());
    }
}

TEST_F(HomeSceneSwitch, OnHaltingFramesTheOverlayStopsAtAHundred) {
    frameTime = 0.3; // 18 points a frame.
    Switch("Empty");
    const Image& fill = *ui.Find("LoadingOverlay/Fill").GetComponent<Image>();
    const Text& percentage = *ui.Find("LoadingOverlay/Percentage").GetComponent<Text>();
    std::set<std::string> shown;
    // Five frames reach 90 and the sixth would reach 108, so that one has to be cut back. The
    // limit of twelve ends the loop even if the overlay never hides.
    for (int frame = 0; frame < 12 && ui.IsShown("LoadingOverlay"); ++frame) {
        Step();
        shown.insert(percentage.text);
        EXPECT_LE(fill.fillAmount, 1.0f);
    }
    EXPECT_TRUE(shown.contains("100%"));
    EXPECT_TRUE(std::ranges::none_of(shown, [](const std::string& text) { return text.size() > 4; }))
        << testing::PrintToString(shown);
}

TEST_F(HomeSceneSwitch, AnUnknownSceneIsReportedAndTheHomeScreenStays) {
    Switch("Nowhere");
    // Three seconds outlast the longest wait before a switch, which is 2.5.
    RunFor(3);
    EXPECT_EQ(log.TakeErrors("Nowhere"), 1);
    EXPECT_TRUE(ui.CanTap("PlayButton"));
}

TEST_F(HomeSceneSwitch, TheAnimatedSwitchPlaysItsAnimationFirst) {
    SceneTransition& transition = SceneTransition::Ins();
    transition.screenAnim = transition.GetObject().AddComponent<Animator>(AnimatorController::Read(JsonNode::Parse(
        R"({"start": "Idle", "clips": {"Idle": {"length": 1}, "Wipe": {"length": 1}},
            "transitions": [{"to": "Wipe", "trigger": "Start"}]})",
        "wipe")));
    // The scene goes in by its index, which exists because the fixture's constructor registered
    // "Empty".
    transition.SceneTransitionLoad(Scenes::Current().IndexOf("Empty"));
    RunFor(1);
    EXPECT_TRUE(transition.screenAnim->IsInState("Wipe"));
    RunFor(0.2);
    EXPECT_TRUE(HasArrived());
}

} // namespace
} // namespace gloomers
