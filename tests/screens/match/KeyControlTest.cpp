/*
 * Plays the match with keyboard, mouse and gamepad, and checks that lost focus, minimising and
 * resizing leave the controls and pauses intact. The touchscreen is switched off in the
 * constructor, before a match starts. Input is fed in as a device would report it, and the tests
 * read the result from the camera, the HUD, the clock or the list of ad offers. Pauses are checked
 * through Time::Delta, which is 0 while a popup holds the match.
 */
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Joystick.h"
#include "screens/match/HudFixture.h"
#include "screens/match/UIRewardIngame.h"

namespace gloomers {
namespace {

using ::testing::ElementsAre;

/// A match on a machine without a touchscreen.
class HudKeys : public HudFixture {
protected:
    HudKeys() { Device::Current().hasTouchscreen = false; }

    /// In degrees, to the right.
    float TurnDuring(const std::function<void()>& action) {
        const auto yaw = [] { return Game().plCam->GetTransform().EulerAngles().y; };
        const float before = yaw();
        action();
        // Leaves half a second for the camera to finish turning before the second reading.
        RunFor(0.5);
        // The difference is taken around the circle, so a turn from 350 to 10 degrees counts as 20
        // and not as -340.
        return Math::DeltaAngle(before, yaw());
    }

    float TurnByMouse() {
        return TurnDuring([] { Input::Current().FeedMouseMotion({}, {100, 0}); });
    }

    void OpenPresent() {
        Hud().rewardIngame->ShowPopup();
        RunFor(0.4);
    }

    /// As the window does it.
    void LeaveAndComeBack() {
        // Held controls are let go before the focus goes, as their real release would never arrive
        // at a window in the background.
        Input::Current().FeedReleaseAll();
        world->SetFocused(false);
        Step(3);
        EXPECT_FALSE(Screen::Current().cursorLocked);
        world->SetFocused(true);
        Step(3);
    }
};

TEST_F(HudKeys, AGamepadWalksLooksFiresAndPauses) {
    Play(GameMod::Normal);
    PressKey(Control::PadLeftStickY, 30);
    EXPECT_GT(Player().GetTransform().Position().z, 2);
    EXPECT_GT(TurnDuring([this] { PressKey(Control::PadRightStickX, 10); }), 5);

    const Ref<Ferrox::Firearm> gun = Player().playerInvent->items.at(0).As<Ferrox::Firearm>();
    RunFor(1);
    const int loaded = gun->reserve;
    PressKey(Control::PadRightTrigger, 3);
    // A short pull of the trigger costs one round from the reserve.
    EXPECT_EQ(gun->reserve, loaded - 1);

    PressKey(Control::PadStart);
    EXPECT_TRUE(ui.IsShown("Settings"));
    RunFor(0.4);
    PressKey(Control::PadEast);
    EXPECT_FALSE(ui.IsShown("Settings"));
}

TEST_F(HudKeys, TheMouseTurnsAsFarAfterALostFocusOrAResize) {
    Play(GameMod::Normal);
    const float usual = TurnByMouse();
    EXPECT_GT(usual, 1);

    // W is still held when the focus goes. Afterwards the stick must be at zero, or the player
    // would walk on without a key.
    Input::Current().FeedControl(Control::W, 1);
    Step(5);
    LeaveAndComeBack();
    EXPECT_EQ(Body().flStick->Direction(), Vec2(0));
    EXPECT_NEAR(TurnByMouse(), usual, 0.1f);

    // The same 100 units of mouse movement must turn the view as far at half the resolution.
    Screen::Current().SetResolution(Screen::Current().width / 2, Screen::Current().height / 2);
    Step(2);
    EXPECT_NEAR(TurnByMouse(), usual, 0.1f);
}

TEST_F(HudKeys, ComingBackToTheWindowLeavesAPopupsPauseAlone) {
    Play(GameMod::Normal);
    OpenPresent();
    LeaveAndComeBack();
    // The present stopped the match by itself, so the returning focus must not start it. The same
    // holds for the world being paused and resumed.
    EXPECT_EQ(Time::Delta(), 0);
    world->SetPaused(true);
    world->SetPaused(false);
    Step();
    EXPECT_EQ(Time::Delta(), 0);
    PressKey(Control::Escape);
    EXPECT_GT(Time::Delta(), 0);

    // With the popup closed, this Escape opens the settings, whose pause has to survive the loss
    // of focus too.
    PressKey(Control::Escape);
    LeaveAndComeBack();
    EXPECT_EQ(Time::Delta(), 0);
}

TEST_F(HudKeys, AMinimisedMatchStandsStill) {
    Play(GameMod::Normal);
    const float left = Hud().timeCount;
    // Pausing the world freezes the clock exactly; after the resume it goes on from the same
    // value, without catching up on the lost second.
    world->SetPaused(true);
    RunFor(1);
    EXPECT_EQ(Hud().timeCount, left);
    world->SetPaused(false);
    RunFor(1);
    EXPECT_NEAR(Hud().timeCount, left - 1, 0.05f);
}

TEST_F(HudKeys, EachToolHasItsKey) {
    Play(GameMod::Normal, "Monster");
    PressKey(Control::V);
    EXPECT_TRUE(Game().realPlayerCam->IsActiveSelf());

    Play(GameMod::Maze);
    PressKey(Control::M);
    EXPECT_TRUE(Game().startCam->IsActiveAndEnabled());

    UseLevers();
    Play(GameMod::Jumpscare);
    PressKey(Control::H);
    EXPECT_THAT(ads->offers, ElementsAre("btn_hint_ingame"));
}

TEST_F(HudKeys, EachPresentHasItsKey) {
    Play(GameMod::Normal);
    // Takes the health to 60, so that the healing by H shows.
    Player().TakenDamage(40, nullptr);
    OpenPresent();
    PressKey(Control::H);
    EXPECT_EQ(ui.TextOf("Health"), "100");
    OpenPresent();
    PressKey(Control::G);
    EXPECT_TRUE(ui.IsShown("Boost"));
    OpenPresent();
    PressKey(Control::Enter);
    EXPECT_THAT(ads->offers, ElementsAre("popup_item_offer_weapon"));
}

TEST_F(HudKeys, TheEndScreensTakeEnterEscapeRAndN) {
    Play(GameMod::Normal);
    Die();
    PressKey(Control::Enter);
    EXPECT_EQ(ads->offers.size(), 1u);
    // Keeps a reference to this match's HUD. It turns empty when R has restarted the match and the
    // old HUD is gone.
    const Ref<UIController> lost = Hud();
    RunFor(4);
    PressKey(Control::R);
    EXPECT_FALSE(lost);

    Data().playerModel.endLevelCoinTutorial = true;
    Play(GameMod::Normal);
    Hud().timeCount = 0;
    RunFor(5);
    PressKey(Control::Enter);
    EXPECT_EQ(ads->offers.back(), "popupwin_Xreward_btn_ads");
    PressKey(Control::Escape);
    EXPECT_TRUE(IsGoingHome());

    // R restarts where it is offered; the winner's way home takes N, and says so.
    Play(GameMod::DeathMatch);
    Hud().timeCount = 0;
    RunFor(5);
    EXPECT_EQ(ui.TextOf("Win/Home/Key"), "N");
    // R must have no effect on this screen, so neither the count of interstitials nor the screen
    // may change. N then shows one more and goes home.
    const int interstitials = ads->interstitials;
    PressKey(Control::R);
    EXPECT_EQ(ads->interstitials, interstitials);
    EXPECT_TRUE(ui.IsShown("Win/Home"));
    PressKey(Control::N);
    EXPECT_EQ(ads->interstitials, interstitials + 1);
    EXPECT_TRUE(IsGoingHome());
}

} // namespace
} // namespace gloomers
