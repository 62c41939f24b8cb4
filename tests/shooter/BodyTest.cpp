/*
 * Plays a player body through simulated keys, fingers and mouse motion, then checks where it ends
 * up, how fast it moves and what its listeners hear. Tests feed input, let simulated time run and
 * read the result from the body, the camera or the input component. Take-offs and landings are
 * counted through the character's events, so a test can wait for one or show that none happened.
 */
#include "content/range/RangeParts.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/JsonNode.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Joystick.h"
#include "screens/match/JetPackBtn.h"
#include "shooter/ShooterFixture.h"
#include "shooter/damage/FallDamage.h"
#include "shooter/damage/HealthSystem.h"
#include "shooter/hud/DamageIndicator.h"
#include "shooter/hud/HealthDisplay.h"
#include "shooter/hud/UIManager.h"
#include "shooter/input/CharacterInput.h"
#include "shooter/input/Controls.h"
#include "shooter/player/CharacterManager.h"

namespace gloomers::Ferrox {
namespace {

// Adds event counters to the shared fixture. The member initialisers run before the constructor
// body, which can therefore subscribe through hub although it is declared further down.
class ShooterBody : public ShooterFixture {
public:
    ShooterBody() {
        hub.onJump.Add([this] { ++takeOffs; });
        hub.onLand.Add([this] { ++landings; });
    }

    void GiveJetpack(float seconds) const {
        stats->HasJetPack = true;
        body->jetPackBtn->NoTime = false;
        body->jetPackBtn->StartTime = seconds;
    }

    CharacterManager& hub = *body->GetComponent<CharacterManager>();
    CharacterInput& input = *body->GetComponent<CharacterInput>();
    int takeOffs = 0;
    int landings = 0;
};

TEST_F(ShooterBody, ASlightPushWalksAtFullSpeedAndLettingGoStopsAtOnce) {
    stats->walkSpeed = 7;
    const int finger = ui.Press("MoveStick");
    // A push of 20 pixels must already give the full walkSpeed of 7: its length does not scale the
    // speed.
    ui.MoveBy(finger, {0, 20});
    RunFor(1);
    EXPECT_TRUE(Near(hub.velocity, {0, 0, 7}, 0.05f));
    EXPECT_TRUE(body->footStepAudioSource->IsPlaying());

    ui.Release(finger);
    EXPECT_TRUE(Near(hub.velocity, {0, 0, 0}, 0.01f));
    Step(2);
    EXPECT_FALSE(body->footStepAudioSource->IsPlaying());
}

TEST_F(ShooterBody, ClimbsStepsButNotWallsAndFallsOffLedges) {
    // The tops lie at 0.4, 0.8 and 2, so the body meets two rises of 0.4 and one of 1.2. It rests
    // 1.05 above its footing, hence 0.8 + 1.05 = 1.85, and halts just short of the wall's face at
    // z 10.
    AddBlock({0, 0.2f, 4}, {6, 0.4f, 4});
    AddBlock({0, 0.4f, 8}, {6, 0.8f, 4});
    AddBlock({0, 1, 12}, {6, 2, 4});
    Hold(Control::W);
    RunFor(2);
    EXPECT_TRUE(Near(Position(), {0, 1.85f, 9.45f}, 0.1f));
    EXPECT_EQ(takeOffs, 0);

    Release(Control::W);
    // Walking sideways leaves the blocks at x = 3. Dropping off the edge counts as a take-off
    // although nobody jumped, whereas climbing the steps counted as none.
    Hold(Control::D);
    RunFor(1.5);
    EXPECT_NEAR(Position().y, 1.05f, 0.05f);
    EXPECT_EQ(takeOffs, 1);
    EXPECT_EQ(landings, 1);
}

TEST_F(ShooterBody, WalksUpAGentleSlopeAndSlidesDownASteepOne) {
    AddBlock({0, 0, 10}, {6, 0.2f, 30}, {-25, 0, 0});
    Hold(Control::W);
    RunFor(2.2);
    EXPECT_GT(Position().y, 4);
    EXPECT_NEAR(body->SlopeAngle(), 25, 0.5f);
    EXPECT_FALSE(body->OnMaxedAngleSlope());
    Release(Control::W);

    AddBlock({50, 0, 0}, {20, 0.2f, 60}, {-55, 0, 0});
    Put({50, 12.2f, 7});
    ASSERT_TRUE(RunUntil([&] { return body->OnMaxedAngleSlope(); }, 1));
    Hold(Control::W);
    // With so slow a walk, the downhill speed, negative along z, soon wins over the push uphill.
    stats->walkSpeed = 1;
    EXPECT_TRUE(RunUntil([&] { return body->velocity.z < -0.5f; }, 1.5)) << "the slide outgrows the walk";
    RunFor(3);
    EXPECT_LT(Position().y, 6) << "pushing uphill does not hold it";
}

TEST_F(ShooterBody, JumpsAtSixAndAgainWhileTheButtonIsHeld) {
    Hold(Control::Space);
    EXPECT_FLOAT_EQ(body->velocity.y, 6);
    float top = 0;
    // The comma operator updates the peak at each check and then yields the condition. Waiting for
    // the second take-off covers the whole first flight.
    ASSERT_TRUE(RunUntil([&] { return top = std::max(top, Position().y), takeOffs == 2; }, 2));
    // The rise is v² / 2g: 36 / 19.62 is about 1.83 above the resting height of 1.05.
    EXPECT_NEAR(top - 1.05f, 36 / (2 * 9.81f), 0.1f);
    EXPECT_EQ(landings, 1);
}

TEST_F(ShooterBody, ACeilingEndsTheJump) {
    // An unhindered jump at 6 lasts 2 · 6 / 9.81, about 1.2 seconds, so a landing within half a
    // second shows that the ceiling cut the rise short.
    AddBlock({0, 2.8f, 0}, {4, 1, 4});
    Tap(Control::Space);
    EXPECT_TRUE(RunUntil([&] { return landings == 1; }, 0.5));
}

TEST_F(ShooterBody, AFallGainsNoSpeedBeyondAHundred) {
    Put({0, 2000, 0});
    // Free fall reaches 100 after some 10.2 seconds. With the cap the body has dropped about 700
    // of its 2000 metres by the end, so it is still falling when its speed is read.
    RunFor(12);
    EXPECT_NEAR(body->velocity.y, -100, 0.2f);
}

TEST_F(ShooterBody, ALandingFasterThanTenCostsThreeForEachMetrePerSecondAndFlashesTheScreen) {
    const UIManager& hud = *Template("Hud", RangeParts::BuildHud).Instantiate().GetComponent<UIManager>();
    auto& health = body->GetObject().AddComponent<HealthSystem>();
    health.type = HealthType::Humanoid;
    body->GetObject().AddComponent<FallDamage>();
    RunFor(0.5);
    // The impact is about sqrt(2 · 9.81 · height): 6.3 from two metres, which costs nothing, and
    // 12.5 from eight, which costs about 37.6. The charge covers the whole speed, not just the
    // part above ten.
    for (const float height : {2.0f, 8.0f}) {
        SCOPED_TRACE(height);
        const float before = health.health;
        Put({0, 1.05f + height, 0});
        float impact = 0;
        // The fastest fall seen so far stands for the impact, so the reading does not depend on
        // what landing does to the velocity.
        ASSERT_TRUE(RunUntil([&] { return impact = std::max(impact, -body->velocity.y), landings == 1; }, 3));
        landings = 0;
        Step();
        if (impact <= 10) {
            EXPECT_EQ(health.health, before);
            continue;
        }
        EXPECT_NEAR(before - health.health, 3 * impact, 0.6f);
        EXPECT_GT(hud.DamageIndicator->GetComponent<CanvasGroup>()->alpha, 0.9f) << "a hit flashes at full strength";
        EXPECT_EQ(hud.HealthDisplay->health, health.health);
    }
}

TEST_F(ShooterBody, TheJetpackLaunchesCruisesSinksThrustsAndRunsOut) {
    GiveJetpack(3);
    Hold(Control::Space);
    // Works out to about 7.18. The same value is expected a second later, so keeping the key down
    // from the launch holds the climb steady.
    const float launch = 12 - 4.905f + 4.905f / 60;
    EXPECT_NEAR(body->velocity.y, launch, 0.01f);
    RunFor(1);
    EXPECT_NEAR(body->velocity.y, launch, 0.01f);

    Release(Control::Space);
    RunFor(2);
    const float sinking = body->velocity.y;
    // Two seconds without thrust take off 5.5 each, from 7.18 to about -3.8.
    EXPECT_NEAR(sinking, launch - 2 * 5.5f, 0.2f);

    Hold(Control::Space);
    RunFor(0.5);
    // Thrust adds 12.4 a second, so half a second lifts -3.8 to about 2.4. Another half would
    // reach 8.6 without the cap.
    EXPECT_NEAR(body->velocity.y - sinking, 0.5f * (7.5f + 4.905f), 0.25f);
    RunFor(0.5);
    EXPECT_NEAR(body->velocity.y, 5, 0.25f) << "thrust climbs no faster than 5";

    // Four seconds have passed on a budget of three, yet thrust still worked: the key was down for
    // two of them, and sinking does not use up the time.
    EXPECT_TRUE(RunUntil([&] { return !stats->HasJetPack; }, 2));
    EXPECT_TRUE(RunUntil([&] { return landings == 1; }));
}

TEST_F(ShooterBody, TheLookPadTurnsTheViewEvenWhileTimeStandsStill) {
    Time::SetScale(0);
    Step();
    const float degreesPerPixel = body->lookSpeed;
    ui.Drag("LookPad", {200, 0});
    EXPECT_NEAR(body->GetTransform().EulerAngles().y, 200 * degreesPerPixel, 1);
    for (int swipe = 0; swipe < 3; ++swipe)
        ui.Drag("LookPad", {0, 300});
    EXPECT_FLOAT_EQ(body->rotationX, -body->lookXLimit);
    EXPECT_GT(camera->GetTransform().Forward().y, 0.9f);

    Time::SetScale(1);
    Step(3);
    EXPECT_EQ(takeOffs + landings, 0) << "a pause is no jump";
}

TEST_F(ShooterBody, TheDeadNeitherMoveNorLook) {
    stats->die = true;
    Hold(Control::W);
    ui.Drag("LookPad", {200, 0});
    // Math::Flat drops the height, since the body's centre rests above zero.
    EXPECT_TRUE(Near(Math::Flat(Position()), {0, 0, 0}));
    EXPECT_TRUE(Near(body->GetTransform().Forward(), Axis::Forward));
    EXPECT_FALSE(body->footStepAudioSource->IsPlaying());
}

TEST_F(ShooterBody, CrouchingLowersTheEyesUntilTheKeyIsReleased) {
    const float standing = camera->GetTransform().Position().y;
    EXPECT_NEAR(standing - Position().y, body->GetComponent<CharacterController>()->height / 2 + body->offset.y, 1e-4f)
        << "the eyes sit a little below the top of the capsule";
    Hold(Control::C);
    RunFor(0.3);
    EXPECT_NEAR(camera->GetTransform().Position().y, standing - 0.5f, 0.06f)
        << "the body folds within a fifth of a second";
    RunFor(0.7);
    EXPECT_NEAR(camera->GetTransform().Position().y, standing - 0.5f, 0.03f);
    Release(Control::C);
    RunFor(1);
    EXPECT_NEAR(camera->GetTransform().Position().y, standing, 0.03f);
}

TEST_F(ShooterBody, MovesLooksAndFiresAtOnceWithThreeFingers) {
    Device::Current().hasTouchscreen = true;
    const auto& gun = dynamic_cast<Firearm&>(Equip("SMG_1_MP5"));
    const int stick = ui.Press("MoveStick");
    const int pad = ui.Press("LookPad");
    ui.Press("Fire");
    // Each finger keeps its own id, so the stick stays pushed while the pad finger travels 30 · 5
    // = 150 pixels.
    ui.MoveBy(stick, {0, 80});
    for (int frame = 0; frame < 30; ++frame)
        ui.MoveBy(pad, {5, 0});

    EXPECT_GT(glm::length(Math::Flat(Position())), 3);
    EXPECT_NEAR(body->GetTransform().EulerAngles().y, 150 * body->lookSpeed, 2);
    EXPECT_LE(gun.reserve, 24);
    EXPECT_EQ(input.rawLookInput + input.moveInput, Vec2{0}) << "fingers do not reach the device's actions";
}

TEST_F(ShooterBody, MovesLooksAndFiresAtOnceWithKeyboardAndMouse) {
    const auto& gun = dynamic_cast<Firearm&>(Equip("SMG_1_MP5"));
    Hold(Control::W);
    Hold(Control::MouseLeft);
    for (int frame = 0; frame < 30; ++frame) {
        Input::Current().FeedMouseMotion(Screen::Size() / 2.0f, {8, 0});
        Step();
    }
    EXPECT_GT(glm::length(Math::Flat(Position())), 3);
    EXPECT_NEAR(body->GetTransform().EulerAngles().y, 35, 20);
    EXPECT_LE(gun.reserve, 24);
}

TEST_F(ShooterBody, SprintGivesWayToBackingOffCrouchingAndAQuickSecondPress) {
    const auto gaits = [&] { return std::pair{input.sprintInput, input.tacticalSprintInput}; };
    Hold(Control::Shift);
    EXPECT_EQ(gaits(), std::pair(true, false));
    for (const Control hindrance : {Control::S, Control::C}) {
        Hold(hindrance);
        EXPECT_EQ(gaits(), std::pair(false, false));
        Release(hindrance);
    }
    Device::Current().hasGamepad = true;
    Input::Current().FeedControl(Control::PadLeftStickY, -0.3f);
    Step();
    EXPECT_LT(input.moveInput.y, 0);
    EXPECT_EQ(gaits(), std::pair(false, false)) << "any pull backwards";
    // The stick has to return to zero, or its backward pull would go on blocking the sprint.
    Input::Current().FeedControl(Control::PadLeftStickY, 0);
    Step();

    Release(Control::Shift);
    Hold(Control::Shift);
    Step();
    EXPECT_EQ(gaits(), std::pair(false, true));
    EXPECT_EQ(body->TacticalSprintAmount(), 1);
    RunFor(0.5);
    Release(Control::Shift);
    Step();
    EXPECT_EQ(gaits(), std::pair(false, false));

    // The half second runs from press to press. The last release is recent, but the last press is
    // more than 0.5 seconds back, so this is a plain sprint. The next press follows this one by
    // little more than 0.35 seconds and counts as a double.
    Hold(Control::Shift);
    Step();
    EXPECT_EQ(gaits(), std::pair(true, false)) << "too late for a double press";
    Release(Control::Shift);
    RunFor(0.35);
    Hold(Control::Shift);
    Step();
    EXPECT_EQ(gaits(), std::pair(false, true)) << "still within half a second";
}

TEST_F(ShooterBody, AnAddedLookValueLastsOneFrame) {
    input.AddLookValue({1, 2});
    Step();
    EXPECT_EQ(input.lookInput, Vec2(1, 2));
    Step();
    EXPECT_EQ(input.lookInput, Vec2{0});
}

TEST_F(ShooterBody, TheFreeLookFollowsTheLookInputUpToTheVertical) {
    input.AddLookValue({30, 200});
    Step();
    // The step has moved the added value into lookInput, which this call reads: 30 turns the
    // orientation, while 200 is cut off at straight up.
    body->UpdateCameraRotation();
    EXPECT_NEAR(hub.orientation->EulerAngles().y, 30, 0.01f);
    EXPECT_TRUE(Near(body->_Camera->Forward(), Axis::Up));
    EXPECT_TRUE(body->MaxedCameraRotation());
}

TEST_F(ShooterBody, AListenerHearsEachStageOnceUntilItIsReplaced) {
    struct Counter : Controls::IPlayerActions {
        int notices = 0;
        void OnItem7(Controls::Context) override { ++notices; }
    } first, second;
    Controls controls;
    controls.Player.Enable();
    controls.Player.AddCallbacks(first);
    // Adding a listener twice still gives one call per stage. A tap has three stages, so each
    // counter ends at 3 from the one tap it was registered for, and the last tap reaches neither.
    controls.Player.AddCallbacks(first);
    Tap(Control::Digit7);
    controls.Player.SetCallbacks(second);
    Tap(Control::Digit7);
    controls.Player.RemoveCallbacks(second);
    Tap(Control::Digit7);

    EXPECT_EQ(first.notices, 3);
    EXPECT_EQ(second.notices, 3);
    EXPECT_FALSE(controls.Firearm.enabled());
    // Lookups also work on maps that are not enabled. An unknown action gives an empty result, or
    // an AssetError when the second argument is true.
    EXPECT_EQ(controls.FindBinding({.path = "<Keyboard>/x"}).first, &controls.Firearm.FireModeSwich);
    EXPECT_EQ(controls.FindAction("Throwable/Drop"), &controls.Throwable.Drop);
    EXPECT_FALSE(controls.FindAction("Dance"));
    EXPECT_THROW(controls.FindAction("Dance", true), AssetError);
    EXPECT_EQ(controls.bindings().back(), &controls.UI.Pause.Bindings().back());
    EXPECT_THAT(controls.KeyboardMouseScheme().devices, ::testing::ElementsAre("<Keyboard>", "<Mouse>"));
}

} // namespace
} // namespace gloomers::Ferrox
