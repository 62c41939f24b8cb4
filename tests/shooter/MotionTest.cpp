#include "engine/input/Input.h"
#include "shooter/ShooterFixture.h"
#include "shooter/damage/Surfaces.h"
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

    CameraManager& rig = *body->GetComponent<CharacterManager>()->cameraManager;
    CameraShaker& shaker = *rig.mainCameraShaker;
    FPSMotion& motion = *Equip("Rifle_1_AKM").GetComponent<FPSMotion>();
};

TEST_F(ShooterMotion, AShakeRunsAtTwiceItsNominalSpeed) {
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

    stats->walkSpeed = body->sprintSpeed * 2;
    RunFor(1.5);
    EXPECT_NEAR(camera->fieldOfView, resting + 1.69f * rig.FOVKick, 0.05f);
    Release(Control::W);
    RunFor(1.5);
    EXPECT_LT(bob(), 0.001f);
}

TEST_F(ShooterMotion, ASwipeTurnsLessFarThroughAScope) {
    Equip("Sniper_1_AWM");
    const auto swipe = [&] {
        const float before = body->GetTransform().EulerAngles().y;
        ui.Drag("LookPad", {200, 0});
        return Math::DeltaAngle(before, body->GetTransform().EulerAngles().y) / camera->fieldOfView;
    };
    const float fromTheHip = swipe();
    ui.Tap("Aim");
    RunFor(1.5);
    EXPECT_NEAR(swipe(), fromTheHip, 0.02f) << "as a share of the view it is the same";
}

TEST_F(ShooterMotion, KicksFromTheHipAreWeakerAndAddUp) {
    rig.ApplyRecoil(0, 0, 1, true);
    rig.ApplyRecoil(0, 0, 1, false);
    EXPECT_FLOAT_EQ(rig.CurrentRecoil.x, 1.7f * rig.RecoilAmount.x);
}

TEST_F(ShooterMotion, TheGunTrailsATurnAndDipsOnLanding) {
    const int finger = ui.Press("LookPad");
    for (int frame = 0; frame < 10; ++frame)
        ui.MoveBy(finger, {20, 0});
    EXPECT_LT(motion.swayTransform->LocalPosition().x, -0.005f);
    ui.Release(finger);

    const auto landingDip = [&] {
        Put({0, 2, 0});
        return PeakOf(1.5, [&] { return -motion.JumpBobTranform->LocalPosition().y; });
    };
    const float fromTheHip = landingDip();
    EXPECT_GT(fromTheHip, 0.02f);
    Tap(Control::MouseRight);
    EXPECT_NEAR(landingDip(), fromTheHip / 2, fromTheHip / 8);
}

TEST_F(ShooterMotion, AShotOrAWallBreaksTheSprintPose) {
    const auto isPosed = [&] { return Near(motion.sprintTransform->LocalPosition(), motion.sprintPos, 0.005f); };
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
    motion.GetObject().SetActive(false);
    motion.GetObject().SetActive(true);
    EXPECT_TRUE(Near(motion.lowerdPosTransform->LocalPosition(), {0, 0, 0}));
    EXPECT_FALSE(motion.firearm->IsAiming());
}

TEST_F(ShooterMotion, AGunThatIsPutAwayGathersNoKicks) {
    motion.GetObject().SetActive(false);
    Hold(Control::Space);
    RunFor(3);
    Release(Control::Space);
    RunFor(1.5);
    motion.GetObject().SetActive(true);
    EXPECT_LT(PeakOf(0.5, [&] { return glm::length(motion.JumpBobTranform->LocalPosition()); }), 0.001f);
}

TEST_F(ShooterMotion, TheViewWidensAgainWhateverReplacesAnAimedGun) {
    const float wide = camera->fieldOfView;
    for (const char* next : {"Hand", "Melee", "Grenade"}) {
        Equip("Sniper_1_AWM");
        ui.Tap("Aim");
        RunFor(1);
        ASSERT_LT(camera->fieldOfView, wide - 10);
        Equip(next);
        RunFor(1.5);
        EXPECT_NEAR(camera->fieldOfView, wide, 0.1f) << next;
    }
}

} // namespace
} // namespace gloomers::Ferrox
