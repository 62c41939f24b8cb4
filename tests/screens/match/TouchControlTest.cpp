/*
 * Checks the touch controls: looking, walking, shooting, the jetpack, bombs, levers and the camera
 * buttons. Fingers are pressed, moved and released by their ids, so several can be down at once
 * and a test can see which of them steers the view. The last part turns the touchscreen off and
 * works the same buttons by key and mouse. Times again lie close to either side of a limit, such
 * as the wait between two bombs.
 */
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "match/data/SaveUtility.h"
#include "screens/match/HudFixture.h"
#include "screens/match/JetPackBtn.h"
#include "screens/match/UIFollow.h"
#include "screens/match/UIInteract.h"

namespace gloomers {
namespace {

using ::testing::ElementsAre;
using HudTouch = HudFixture;

TEST_F(HudTouch, TheViewFollowsItsOwnFingerWhileOthersComeAndGo) {
    Play(GameMod::Normal);
    const int walking = ui.Press("MoveStick");
    const int looking = ui.PressAt({700, 450});
    ui.MoveBy(looking, {12, -3});
    EXPECT_EQ(Body().LookAxis, Vec2(12, -3));
    ui.Release(walking);
    // The axis holds the movement of the latest step and not a sum, so it returns to zero when the
    // looking finger rests.
    EXPECT_EQ(Body().LookAxis, Vec2(0));

    // The finger that fires can also turn the view. Pressing it must not make the view jump, and
    // the first finger can still look while it is down.
    const int firing = ui.Press("Fire");
    EXPECT_EQ(Body().LookAxis, Vec2(0));
    ui.MoveBy(firing, {0, 7});
    EXPECT_EQ(Body().LookAxis, Vec2(0, 7));
    ui.MoveBy(looking, {5, 0});
    EXPECT_EQ(Body().LookAxis, Vec2(5, 0));
    ui.Release(firing);
    // Lifting the firing finger must not take the view from the one still looking.
    ui.MoveBy(looking, {-4, 0});
    EXPECT_EQ(Body().LookAxis, Vec2(-4, 0));
    ui.Release(looking);
    EXPECT_EQ(Body().LookAxis, Vec2(0));
}

TEST_F(HudTouch, OneCanWalkAndShootAtOnce) {
    Play(GameMod::Normal);
    RunFor(1);
    const Ref<Ferrox::Firearm> gun = Player().playerInvent->items.at(0).As<Ferrox::Firearm>();
    const int loaded = gun->reserve;
    // This finger stays down while another fires, and both the distance walked and the spent
    // rounds are checked.
    ui.MoveBy(ui.Press("MoveStick"), {0, 150});
    ui.Hold("Fire", 0.5f);
    EXPECT_GT(Player().GetTransform().Position().z, 2);
    EXPECT_LT(gun->reserve, loaded);
}

TEST_F(HudTouch, TheJetpackDrainsWhileHeldAndThenOnlyJumps) {
    Play(GameMod::Maze);
    JetPackBtn& jump = *Hud().jetPackBtn;
    Hud().JetPackActive();
    // In Maze the tank holds 1 and starts with 0.5, so a quarter of a second leaves a quarter. The
    // steps after it give the bar time to follow.
    ui.Hold("Jump", 0.25f);
    Step(10);
    EXPECT_NEAR(jump.circleFill->fillAmount, 0.25f, 0.04f);

    const int finger = ui.Press("Jump");
    // The remaining 0.25 s runs out during this hold, and the flight ends although the finger is
    // still down.
    RunFor(0.4);
    EXPECT_TRUE(jump.NoTime);
    EXPECT_FALSE(jump.IsHolding);
    ui.Release(finger);
    // With an empty tank a new press is still accepted, now as a plain jump.
    ui.Press("Jump");
    RunFor(0.4);
    EXPECT_TRUE(jump.IsHolding);
}

TEST_F(HudTouch, ThreeBombsAreThrownApartAndAnAdRefillsThem) {
    Play(GameMod::Normal);
    for (const char* left : {"2/3", "1/3", "0/3"}) {
        Player().ArmorBuff = true;
        ui.Tap("Bomb");
        // The second tap comes during the wait and must not cost a bomb: the count falls by one
        // per round.
        ui.Tap("Bomb");
        EXPECT_EQ(ui.TextOf("Bomb/Count"), left);
        RunFor(1.35);
    }
    EXPECT_TRUE(ui.IsShown("Bomb/AdBadge") && ads->offers.empty());
    // With none left, the button asks for an ad instead of throwing, and the ad brings back all
    // three.
    ui.Tap("Bomb");
    EXPECT_THAT(ads->offers, ElementsAre("btn_watchads_bomb_ingame"));
    ads->Watch();
    EXPECT_EQ(ui.TextOf("Bomb/Count"), "3/3");
    EXPECT_FALSE(ui.IsShown("Bomb/AdBadge"));
}

TEST_F(HudTouch, TheNextBombIsReadyAfterOneAndAThirdSeconds) {
    Play(GameMod::Normal);
    Player().ArmorBuff = true;
    Game().GamePause = true;
    ui.Tap("Bomb");
    EXPECT_EQ(ui.TextOf("Bomb/Count"), "3/3") << "no bomb while the game is paused";
    Game().GamePause = false;
    ui.Tap("Bomb");
    // 1.25 s is short of the wait, so the tap is ignored. Another 0.1 s makes 1.35 and the bomb
    // goes.
    RunFor(1.25);
    ui.Tap("Bomb");
    EXPECT_EQ(ui.TextOf("Bomb/Count"), "2/3");
    RunFor(0.1);
    ui.Tap("Bomb");
    EXPECT_EQ(ui.TextOf("Bomb/Count"), "1/3");
}

TEST_F(HudTouch, InteractingShowsTheRingAndEndsItsLesson) {
    UseLevers();
    Data().playerModel.interactTutorial = false;
    Play(GameMod::Jumpscare);
    // The first lever stands at 20 on this axis, so the player is put 1.5 in front of it.
    Put(Player(), {0, 0, 18.5f});
    ui.WaitFor("Interact");
    EXPECT_TRUE(ui.IsShown("Interact/Lesson"));
    ui.Tap("Interact");
    RunFor(0.5);
    EXPECT_TRUE(ui.IsShown("Holding") && !ui.IsShown("Interact"));
    // The lesson is saved as soon as the hold has begun, not when it is complete.
    EXPECT_TRUE(SaveUtility::LoadGameData().interactTutorial);
    RunFor(5);
    EXPECT_FALSE(ui.IsShown("Holding"));
    EXPECT_EQ(ui.TextOf("Objectives"), "1/2");
}

TEST_F(HudTouch, AHoldThatIsGivenUpDoesNotCount) {
    UseLevers();
    Play(GameMod::Jumpscare);
    Put(Player(), {0, 0, 18.5f});
    ui.WaitFor("Interact");
    ui.Tap("Interact");
    RunFor(0.5);
    // Gives up after half a second. The five seconds that follow would have completed the hold, as
    // in the test above, but the tally stays at 0/2.
    Hud().interactContainer->DisableInteract();
    RunFor(5);
    EXPECT_FALSE(ui.IsShown("Holding"));
    EXPECT_EQ(ui.TextOf("Objectives"), "0/2");
}

TEST_F(HudTouch, AFollowerKeepsUpWithTheStick) {
    Play(GameMod::Normal);
    Transform& knob = ui.Find("MoveStick/Knob").GetTransform();
    // Created under the knob's own parent, so that the two local positions can be compared
    // directly.
    SceneObject& follower = knob.Parent()->GetObject().CreateChild("Follower");
    follower.AddComponent<UIFollow>().target = knob;
    ui.MoveBy(ui.Press("MoveStick"), {0, 60});
    Step();
    EXPECT_GT(follower.GetTransform().LocalPosition().y, 0);
    EXPECT_EQ(follower.GetTransform().LocalPosition(), knob.LocalPosition());
}

TEST_F(HudTouch, AClickOneFrameAfterTheLastIsAnotherShot) {
    Device::Current().hasTouchscreen = false;
    Play(GameMod::Normal);
    RunFor(1);
    const auto pistol = Player().playerInvent->items.at(0).As<Ferrox::Firearm>();
    const int rounds = pistol->reserve;
    // The button is held for half a second and then up for a single frame. Holding must not fire
    // again and the short gap must not be missed, so three clicks cost exactly three rounds.
    for (int click = 0; click < 3; ++click) {
        Input::Current().FeedControl(Control::MouseLeft, 1);
        RunFor(0.5);
        Input::Current().FeedControl(Control::MouseLeft, 0);
        Step();
    }
    EXPECT_EQ(pistol->reserve, rounds - 3);
}

TEST_F(HudTouch, TheMouseStillLooksAfterEveryTouchWasCancelled) {
    Device::Current().hasTouchscreen = false;
    Play(GameMod::Normal);
    // The second round is the real test, as it comes after all input has been released.
    for (int round = 0; round < 2; ++round) {
        const float yaw = Player().GetTransform().EulerAngles().y;
        for (int frame = 0; frame < 10; ++frame) {
            Input::Current().FeedMouseMotion({}, {10, 0});
            Step();
        }
        EXPECT_GT(Player().GetTransform().EulerAngles().y, yaw + 3) << round;
        Input::Current().FeedReleaseAll();
        Step(3);
    }
}

TEST_F(HudTouch, KeysAndMouseWorkTheSameButtons) {
    Device::Current().hasTouchscreen = false;
    Data().playerModel.ingameTutorial = false;
    // Started without Play, which would skip the hint that the first click has to dismiss. The
    // bots are therefore held by hand afterwards.
    StartArena(GameMod::Normal);
    RunFor(0.5);
    EXPECT_TRUE(Screen::Current().cursorLocked);
    PressKey(Control::MouseLeft);
    EXPECT_FALSE(Game().tutorialPerforming);
    HoldBots();

    PressKey(Control::W, 30);
    EXPECT_GT(Player().GetTransform().Position().z, 2);
    const float floor = Player().GetTransform().Position().y;
    PressKey(Control::Space, 10);
    EXPECT_GT(Player().GetTransform().Position().y, floor + 0.3f);
    // G throws a bomb, and Z, V and T ask for the shield, ammunition and bazooka ads, in the order
    // checked below.
    for (const Control key : {Control::G, Control::Z, Control::V, Control::T})
        PressKey(key);
    EXPECT_EQ(ui.TextOf("Bomb/Count"), "2/3");
    EXPECT_THAT(ads->offers, ElementsAre("btn_shield_ingame", "btn_armor_ingame", "btn_pazoka_ingame"));

    // Escape both opens and closes the settings. The cursor is freed whenever there is something
    // to click on, and so after a death as well.
    PressKey(Control::Escape);
    EXPECT_TRUE(ui.IsShown("Settings") && !Screen::Current().cursorLocked);
    PressKey(Control::Escape);
    EXPECT_TRUE(!ui.IsShown("Settings") && Screen::Current().cursorLocked);
    Die();
    EXPECT_FALSE(Screen::Current().cursorLocked);
}

TEST_F(HudTouch, TheViewButtonsSwitchCameras) {
    Play(GameMod::Normal, "Monster");
    ui.Tap("SwitchCamera");
    EXPECT_TRUE(Game().realPlayerCam->IsActiveSelf());
    ui.Tap("SwitchCamera");
    EXPECT_FALSE(Game().realPlayerCam->IsActiveSelf());

    Play(GameMod::Maze);
    ui.Tap("Overview");
    EXPECT_TRUE(Game().startCam->IsActiveAndEnabled());
}

} // namespace
} // namespace gloomers
