/*
 * Checks how the camera and the held gun move: shakes, head bob, recoil, aiming, sprinting,
 * lowering, sway and landing kicks. The fixture equips a rifle and keeps hold of its motion, the
 * camera rig and the shaker, whose transforms the tests read while they simulate input. Most of
 * these layers trail a target by a share of the remaining way, so the tests either measure that
 * share over one frame or wait until a layer has settled. PeakOf and ShareOfAFrame do this
 * measuring.
 */
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "shooter/ShooterFixture.h"
#include "shooter/damage/Surfaces.h"
#include "shooter/input/CharacterInput.h"
#include "shooter/input/ItemInput.h"
#include "shooter/player/CameraManager.h"
#include "shooter/player/CameraShaker.h"
#include "shooter/player/CharacterManager.h"
#include "shooter/weapons/FPSMotion.h"

namespace gloomers::Ferrox {
namespace {

class ShooterMotion : public ShooterFixture {
public:
    /// The largest value that `measure` gives within that time.
    float PeakOf(double seconds, const std::function<float()>& measure) {
        float peak = 0;
        (void)RunUntil([&] { return peak = std::max(peak, measure()), false; }, seconds);
        return peak;
    }

    /// The share of what is left of a layer's way that one frame covers, once the layer is under way.
    float ShareOfAFrame(const std::function<float()>& gap) {
        const float start = gap();
        EXPECT_TRUE(RunUntil([&] { return gap() < start; }, 1));
        const float before = gap();
        Step();
        return 1 - gap() / before;
    }

    static float Gap(const Ref<Transform>& layer, Vec3 position) {
        return glm::distance(layer->LocalPosition(), position);
    }

    CameraManager& rig = *body->GetComponent<CharacterManager>()->cameraManager;
    CameraShaker& shaker = *rig.mainCameraShaker;
    FPSMotion& motion = *Equip("Rifle_1_AKM").GetComponent<FPSMotion>();
};

TEST_F(ShooterMotion, AShakeRunsAtTwiceItsNominalSpeed) {
    // At double speed, the fade in of 0.4 lasts 0.2 seconds and the fade out of 1 lasts 0.5. The
    // shake is over after 0.7, between the checks at 0.65 and 0.8.
    const auto shake = shaker.Shake(1, 7, 0.4f, 1);
    RunFor(0.15);
    EXPECT_EQ(shake->State(), CameraShakeState::FadingIn);
    RunFor(0.1);
    EXPECT_EQ(shake->State(), CameraShakeState::FadingOut);
    EXPECT_GT(PeakOf(0.4, [&] { return Math::Angle(shaker.GetTransform().LocalRotation(), Quat{}); }), 0.3f);
    EXPECT_EQ(shaker.ShakeCount(), 1u);
    RunFor(0.15);
    EXPECT_EQ(shaker.ShakeCount(), 0u);
    EXPECT_TRUE(Near(shaker.GetTransform().Forward(), Axis::Forward));
}

TEST_F(ShooterMotion, AShakeWithoutFadesEndsAtOnceAndOneThatOnlyFadesInStays) {
    shaker.Shake(1, 7, 0, 0);
    Step();
    EXPECT_TRUE(Near(shaker.ResultRotation(), {0, 0, 0}));
    Step();
    EXPECT_EQ(shaker.ShakeCount(), 0u);

    // Sleeping only keeps the shake from the camera. The shake itself goes on to its sustained
    // state and shows as soon as the shaker wakes.
    shaker.Sleep();
    const auto lasting = shaker.Shake(1, 7, 0.2f);
    RunFor(3);
    EXPECT_EQ(lasting->State(), CameraShakeState::Sustained);
    EXPECT_TRUE(Near(shaker.GetTransform().Forward(), Axis::Forward));
    shaker.WakeUp();
    EXPECT_GT(PeakOf(0.3, [&] { return Math::Angle(shaker.GetTransform().LocalRotation(), Quat{}); }), 0.3f);
}

TEST_F(ShooterMotion, TheHeadBobsOnTheGroundAndTheViewWidensOnlyAtSpeed) {
    const float resting = camera->fieldOfView;
    const auto bob = [&] { return glm::length(rig.GetTransform().LocalPosition()); };
    Hold(Control::W);
    EXPECT_GT(PeakOf(1, bob), 0.02f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, resting);

    // The key stays the same and only the walking speed rises, so the widening follows the actual
    // speed and not the sprint key.
    stats->walkSpeed = body->sprintSpeed * 2;
    RunFor(1.5);
    EXPECT_NEAR(camera->fieldOfView, resting + 1.69f * rig.FOVKick, 0.05f);
    Release(Control::W);
    RunFor(1.5);
    EXPECT_LT(bob(), 0.001f);
}

TEST_F(ShooterMotion, TheHeadSwingsOncePerTwoPiMetresAndNoWiderThanItsShareOfTheTopSpeed) {
    Hold(Control::W);
    // Long enough to reach a steady speed, on which the length of a swing depends.
    RunFor(2);
    const float speed = glm::length(body->GetComponent<CharacterManager>()->velocity);
    ASSERT_GT(speed, 3);
    // At the tactical sprint's speed at most half a hundredth of each amount, in units sideways and in degrees of
    // roll; the layers trail their targets, the sideways one more than the roll.
    const float share = speed / body->tacticalSprintSpeed;
    const float widest = rig.headbobAmount / 200 * share;
    const float steepest = rig.headbobRotationAmount / 200 * share;
    float sideways = 0;
    float roll = 0;
    std::vector<double> swings;
    float previous = rig.HeadbobPosition.x;
    (void)RunUntil(
        [&] {
            sideways = std::max(sideways, std::abs(rig.HeadbobPosition.x));
            roll = std::max(roll, std::abs(rig.HeadbobRotation.z));
            // Counts the crossings from left to right, of which there is one per full swing.
            if (previous < 0 && rig.HeadbobPosition.x >= 0)
                swings.push_back(Time::Now());
            previous = rig.HeadbobPosition.x;
            return false;
        },
        4);
    ASSERT_GE(swings.size(), 3u);
    // Averaged over all swings seen: n crossings enclose n - 1 periods. A full swing takes 2 pi
    // metres, so its time is that length divided by the speed.
    EXPECT_NEAR((swings.back() - swings.front()) / static_cast<double>(swings.size() - 1), 2 * Math::Pi / speed, 0.02);
    EXPECT_LT(sideways, widest);
    // The lower bounds rule out a head that keeps within its limits by hardly moving.
    EXPECT_GT(sideways, widest / 2);
    EXPECT_LT(roll, steepest);
    EXPECT_GT(roll, 0.8f * steepest);
}

TEST_F(ShooterMotion, ASwipeTurnsLessFarThroughAScope) {
    Equip("Sniper_1_AWM");
    const auto swipe = [&] {
        const float before = body->GetTransform().EulerAngles().y;
        ui.Drag("LookPad", {200, 0});
        // Divided by the field of view, so that turns made at different zooms can be compared.
        return Math::DeltaAngle(before, body->GetTransform().EulerAngles().y) / camera->fieldOfView;
    };
    const float fromTheHip = swipe();
    ui.Tap("Aim");
    // The zoom has to settle first, as both the turn and the divisor depend on it.
    RunFor(1.5);
    EXPECT_NEAR(swipe(), fromTheHip, 0.02f) << "as a share of the view it is the same";
}

TEST_F(ShooterMotion, KicksFromTheHipAreWeakerAndAddUp) {
    rig.ApplyRecoil(0, 0, 1, true);
    rig.ApplyRecoil(0, 0, 1, false);
    // One kick counts in full and the one from the hip 0.7. No frame passes in between, so nothing
    // has died away yet.
    EXPECT_FLOAT_EQ(rig.CurrentRecoil.x, 1.7f * rig.RecoilAmount.x);
}

TEST_F(ShooterMotion, EachLayerCoversItsShareOfTheWayInAFrame) {
    const float dt = 1.0f / 60;
    // A reference to the input itself, so setting it starts or ends aiming without a key or a
    // button.
    bool& aims = motion.GetComponent<ItemInput>()->aimInput;
    const float aim = motion.aimSpeed * dt;
    const float wide = rig.fieldOfView;
    // Both rest positions must be read before the first aim or sprint moves the layers.
    const Vec3 aimRest = motion.aimTranform->LocalPosition();
    const Vec3 sprintRest = motion.sprintTransform->LocalPosition();

    aims = true;
    EXPECT_NEAR(ShareOfAFrame([&] { return 1 - motion.ADSAmount; }), 4 * aim, 1e-3f);
    aims = false;
    // Lets the layers come back to rest. Measuring one layer moves the others on as well, so each
    // measurement needs a fresh start.
    RunFor(1);
    aims = true;
    EXPECT_NEAR(ShareOfAFrame([&] { return Gap(motion.aimTranform, motion.aimOffcet); }), 2 * aim, 1e-3f);
    aims = false;
    RunFor(1);
    aims = true;
    EXPECT_NEAR(ShareOfAFrame([&] { return rig.fieldOfView - motion.aimFieldOfView; }), 4 * aim, 1e-3f);
    RunFor(1);
    aims = false;
    // On the way out, each of the three aiming layers covers half the share it covers on the way
    // in.
    EXPECT_NEAR(ShareOfAFrame([&] { return motion.ADSAmount; }), 2 * aim, 1e-3f);
    aims = true;
    RunFor(1);
    aims = false;
    EXPECT_NEAR(ShareOfAFrame([&] { return Gap(motion.aimTranform, aimRest); }), aim, 1e-3f);
    aims = true;
    RunFor(1);
    aims = false;
    EXPECT_NEAR(ShareOfAFrame([&] { return wide - rig.fieldOfView; }), 2 * aim, 1e-3f);
    RunFor(1);

    const float sprint = motion.sprintSpeed * dt;
    Hold(Control::Shift);
    EXPECT_NEAR(ShareOfAFrame([&] { return Gap(motion.sprintTransform, motion.sprintPos); }), sprint, 1e-3f);
    RunFor(1);
    Release(Control::Shift);
    EXPECT_NEAR(ShareOfAFrame([&] { return Gap(motion.sprintTransform, sprintRest); }), 3 * sprint, 1e-3f);
    RunFor(1);
    // A short press followed by a held one leads to the tactical pose instead of the plain sprint.
    Tap(Control::Shift);
    Hold(Control::Shift);
    EXPECT_NEAR(ShareOfAFrame([&] { return Gap(motion.sprintTransform, motion.tacticalSprintPos); }), 2 * sprint,
                1e-3f);
    Release(Control::Shift);
    RunFor(1);

    const float lowering = motion.lowerdSpeed * dt;
    // Together with the second before it, this is enough idle time for the gun to sink.
    RunFor(5);
    ASSERT_TRUE(motion.IsLowerd);
    EXPECT_NEAR(ShareOfAFrame([&] { return Gap(motion.lowerdPosTransform, motion.lowerdPos); }), lowering, 1e-3f);
    aims = true;
    // The raised position is the origin, so the length of the local position is the gap that is
    // left. Raising is eight times as quick as lowering.
    EXPECT_NEAR(ShareOfAFrame([&] { return glm::length(motion.lowerdPosTransform->LocalPosition()); }), 8 * lowering,
                1e-3f);
}

TEST_F(ShooterMotion, TheHandsShakeMoreTheFasterTheBodyWalks) {
    RunFor(0.5);
    EXPECT_EQ(motion.currentHoldingMagnitude, motion.idleMagnitude);
    Hold(Control::W);
    RunFor(1);
    const float speed = glm::length(body->GetComponent<CharacterManager>()->velocity);
    ASSERT_GT(speed, 1);
    // Grows in proportion to the speed: at half the walking speed the hands shake with half of
    // movingMagnitude.
    EXPECT_NEAR(motion.currentHoldingMagnitude, motion.movingMagnitude * speed / body->walkSpeed, 0.01f);
    // W is still held, so aiming takes precedence over walking.
    Tap(Control::MouseRight);
    RunFor(0.5);
    EXPECT_EQ(motion.currentHoldingMagnitude, motion.aimingMagnitude);
}

TEST_F(ShooterMotion, TheGunTrailsATurnAndDipsOnLanding) {
    const int finger = ui.Press("LookPad");
    for (int frame = 0; frame < 10; ++frame)
        ui.MoveBy(finger, {20, 0});
    // The turn goes to the right, so a gun that trails it is shifted to the left.
    EXPECT_LT(motion.swayTransform->LocalPosition().x, -0.005f);
    ui.Release(finger);

    // Drops the body from a height of two and gives the deepest point of the dip, with the sign
    // turned so that down is positive.
    const auto landingDip = [&] {
        Put({0, 2, 0});
        return PeakOf(1.5, [&] { return -motion.JumpBobTranform->LocalPosition().y; });
    };
    const float fromTheHip = landingDip();
    EXPECT_GT(fromTheHip, 0.02f);
    Tap(Control::MouseRight);
    // Aiming halves the dip, give or take a quarter of that half.
    EXPECT_NEAR(landingDip(), fromTheHip / 2, fromTheHip / 8);
}

TEST_F(ShooterMotion, TheKickOfALandingDiesAwayAtItsRates) {
    int landings = 0;
    body->GetComponent<CharacterManager>()->onLand.Add([&] { ++landings; });
    Put({0, 2, 0});
    ASSERT_TRUE(RunUntil([&] { return landings == 1; }, 2));
    // The kick loses a fifth each physics step; the layer goes a tenth of the way to it each frame and its turn a
    // fifth. Half a second on, the shown dip thus keeps 0.55 over six frames and the turn, tied to the kick, 0.36.
    const auto dip = [&] { return glm::length(motion.JumpBobTranform->LocalPosition()); };
    const auto turn = [&] { return Math::Angle(motion.JumpBobTranform->LocalRotation(), Quat{}); };
    RunFor(0.5);
    const float dipped = dip();
    const float turned = turn();
    // Both values are divisors below, and with next to no dip the ratios would be meaningless.
    ASSERT_GT(dipped, 1e-4f);
    Step(6);
    EXPECT_NEAR(dip() / dipped, 0.55f, 0.03f);
    EXPECT_NEAR(turn() / turned, 0.36f, 0.04f);
}

TEST_F(ShooterMotion, TheGunSwaysAgainstASteadyTurnByItsAmounts) {
    const Vec3 rest = motion.swayTransform->LocalPosition();
    const CharacterInput& input = *body->GetComponent<CharacterInput>();
    const int finger = ui.Press("LookPad");
    // A second of even movement, so that the layer has caught up with its target when it is
    // compared.
    for (int frame = 0; frame < 60; ++frame)
        ui.MoveBy(finger, {6, 3});
    // Read while the finger is still moving the view, since the expected sway is built from this
    // very input.
    const Vec2 look = input.lookInput;
    ASSERT_GT(look.x, 0);
    ASSERT_GT(look.y, 0);
    // A hundredth of the position amount and the whole rotation amount for each unit of look, half of it in pitch.
    EXPECT_TRUE(
        Near(motion.swayTransform->LocalPosition(), rest + Vec3{look * motion.swayPositionAmount / 100.0f, 0}, 1e-4f));
    const Vec2 turn = look * motion.swayRotationAmount;
    // The roll is as large as the yaw and runs against it, and the pitch gets half. The factors
    // must stay in this order, because rotations do not commute.
    const Quat swayed = Math::AngleAxis(turn.y / 2, Axis::Right) * Math::AngleAxis(turn.x, Axis::Up) *
                        Math::AngleAxis(-turn.x, Axis::Forward);
    EXPECT_LT(Math::Angle(motion.swayTransform->LocalRotation(), swayed), 0.01f);
    ui.Release(finger);
}

TEST_F(ShooterMotion, AShotOrAWallBreaksTheSprintPose) {
    const auto isPosed = [&] { return Near(motion.sprintTransform->LocalPosition(), motion.sprintPos, 0.005f); };
    // No movement key is held, so the pose follows the sprint key alone. It stays down to the end,
    // and whatever breaks the pose must do so against it.
    Hold(Control::Shift);
    RunFor(1);
    EXPECT_TRUE(isPosed());
    Tap(Control::MouseLeft);
    RunFor(0.15);
    EXPECT_FALSE(isPosed());
    RunFor(1);
    EXPECT_TRUE(isPosed());

    SceneObject& wall = AddBlock({0, 2, 1.1f}, {4, 4, 1});
    RunFor(1);
    EXPECT_FALSE(isPosed());
    // The wall stays where it is, so the pose comes back only because the gun now disregards it.
    wall.AddComponent<IgnoreObstacleAvoidnace>();
    RunFor(1);
    EXPECT_TRUE(isPosed());
}

TEST_F(ShooterMotion, AnIdleGunSinksAndComesOutRaisedAndUnaimed) {
    RunFor(4.5);
    EXPECT_FALSE(motion.IsLowerd);
    RunFor(7); // The gun and the motion both count the ten seconds down.
    EXPECT_TRUE(Near(motion.lowerdPosTransform->LocalPosition(), motion.lowerdPos));

    Tap(Control::MouseRight);
    // No frame passes before the checks, so the raised position and the end of aiming come from
    // the switching itself and not from a layer on its way.
    motion.GetObject().SetActive(false);
    motion.GetObject().SetActive(true);
    EXPECT_TRUE(Near(motion.lowerdPosTransform->LocalPosition(), {0, 0, 0}));
    EXPECT_FALSE(motion.firearm->IsAiming());
}

TEST_F(ShooterMotion, AGunThatIsPutAwayGathersNoKicks) {
    motion.GetObject().SetActive(false);
    // Keeps the body jumping and landing while the gun is inactive.
    Hold(Control::Space);
    RunFor(3);
    Release(Control::Space);
    // Lets the last landing happen before the gun comes back, so that a dip seen afterwards could
    // only be one that was stored up.
    RunFor(1.5);
    motion.GetObject().SetActive(true);
    EXPECT_LT(PeakOf(0.5, [&] { return glm::length(motion.JumpBobTranform->LocalPosition()); }), 0.001f);
}

TEST_F(ShooterMotion, TheViewWidensAgainWhateverReplacesAnAimedGun) {
    const float wide = camera->fieldOfView;
    // A gun, a melee weapon and a throwable, because an item that cannot aim must widen the view
    // as well.
    for (const char* next : {"Hand", "Melee", "Grenade"}) {
        Equip("Sniper_1_AWM");
        ui.Tap("Aim");
        RunFor(1);
        // Makes sure that the view was really narrowed, or its return to normal would prove
        // nothing.
        ASSERT_LT(camera->fieldOfView, wide - 10);
        Equip(next);
        RunFor(1.5);
        EXPECT_NEAR(camera->fieldOfView, wide, 0.1f) << next;
    }
}

} // namespace
} // namespace gloomers::Ferrox
