/*
 * Equips guns, pulls the trigger by simulated mouse or touch, and checks what reaches the wall,
 * the magazine, the HUD and the camera. The fixture sets up a wall and a hit effect that counts
 * itself and notes its position, so the hit count tells how many bullets arrived. Many tests
 * adjust a rifle's preset through a callback and compare hits with the rounds left after a stretch
 * of simulated time; others equip named guns to check their own settings.
 */
#include "engine/audio/AudioSource.h"
#include "engine/platform/Device.h"
#include "engine/scene/Find.h"
#include "engine/scene/Pool.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shooter/ShooterFixture.h"
#include "shooter/hud/Crosshair.h"
#include "shooter/hud/WeaponHUD.h"
#include "shooter/player/CameraManager.h"
#include "shooter/player/CharacterManager.h"
#include "shooter/weapons/FPSMotion.h"
#include "shooter/weapons/FirearmAttachmentsManager.h"
#include "shooter/weapons/WeaponEvents.h"
#include "shooter/weapons/attachments/AttachmentSwitching.h"

namespace gloomers::Ferrox {
namespace {

constexpr Control Trigger = Control::MouseLeft;

/// Stands for a bullet's hit, and counts how often one is shown and where.
struct HitCounter : Component {
    HitCounter(int& count, std::vector<Vec3>& spots) : count(count), spots(spots) {}
    void OnStart() override {
        ++count;
        spots.push_back(GetTransform().Position());
    }
    int& count;
    std::vector<Vec3>& spots;
};

class ShooterFirearm : public ShooterFixture {
public:
    // A wall 60 wide and 60 high, 20 ahead, catches scattered shots too. Effects built from the
    // pool's template all add to this fixture's totals.
    ShooterFirearm() {
        AddBlock({0, 0, 20}, {60, 60, 1});
        Pools::Create("Bullets").Add(
            {"BulletHit", [this](SceneObject& root) { root.AddComponent<HitCounter>(hits, spots); }});
    }

    // Ends with the release, so the next call is a new pull: in semi-automatic mode two calls give
    // two shots.
    void HoldFor(double seconds) {
        Hold(Trigger);
        RunFor(seconds);
        Release(Trigger);
    }

    int hits = 0;
    std::vector<Vec3> spots;
};

TEST_F(ShooterFirearm, ASelectiveGunKeepsItsRateAndThenFiresOnceForEachPress) {
    Firearm& gun = EquipRifle([](FirearmData& preset) {
        preset.fireMode = Weapon::FireMode::Selective;
        preset.fireRate = 833;
    });
    int switches = 0;
    gun.events.OnFireModeChange.Add([&] { ++switches; });
    // 60 / 833 is 0.072 seconds, or 4.3 frames at 60 a second, so a shot has to wait for the fifth
    // frame. One second holds 12 such intervals after the first shot, which makes 13.
    HoldFor(1);
    EXPECT_EQ(hits, 13) << "every fifth frame";

    Tap(Control::X);
    EXPECT_EQ(switches, 1);
    EXPECT_TRUE(ui.Shows("Fire Mode: SemiAuto"));
    RunFor(1.4);
    EXPECT_TRUE(ui.Shows("Fire Mode: SemiAuto"));
    RunFor(0.2);
    EXPECT_FALSE(ui.Shows("Fire Mode")) << "the notice stays for a second and a half";
    RunFor(0.1);
    // Each one-second pull now gives a single shot: 13 + 2 = 15 hits, with 15 of 30 rounds left.
    HoldFor(1);
    HoldFor(1);
    EXPECT_EQ(hits, 15);
    EXPECT_EQ(gun.reserve, 15);
}

TEST_F(ShooterFirearm, BurstsCostWhatTheirPresetSays) {
    struct Case {
        float delay;
        bool eachShotCosts;
        int loaded;
        int hitsAtOnce;
        int hitsInTheEnd;
        int left;
    };
    // Without eachShotCosts the whole burst of three costs one round: 9 becomes 8, and a single
    // loaded round still yields three hits at once, though just two when the shots are 0.1 seconds
    // apart. With eachShotCosts 9 becomes 6, and two loaded rounds end the burst after two hits.
    for (const Case& burst : {Case{0, false, 9, 3, 3, 8}, Case{0, true, 9, 3, 3, 6}, Case{0.1f, true, 9, 1, 3, 6},
                              Case{0, false, 1, 3, 3, 0}, Case{0.1f, false, 1, 1, 2, 0}, Case{0, true, 2, 2, 2, 0}}) {
        SCOPED_TRACE(fmt::format("delay {}, {} loaded", burst.delay, burst.loaded));
        Firearm& gun = EquipRifle([&](FirearmData& preset) {
            preset.shotCount = 3;
            preset.shotDelay = burst.delay;
            preset.alwaysApplyFire = burst.eachShotCosts;
            preset.reserve = burst.loaded;
        });
        hits = 0;
        Tap(Trigger);
        EXPECT_EQ(hits, burst.hitsAtOnce);
        RunFor(0.3);
        EXPECT_EQ(hits, burst.hitsInTheEnd);
        EXPECT_EQ(gun.reserve, burst.left);
    }
}

TEST_F(ShooterFirearm, OnlyTheTriggerOnAnEmptyMagazineReloadsAndThatTakesThreeSeconds) {
    Firearm& gun = EquipRifle([](FirearmData& preset) { preset.reserve = 1; });
    gun.AmmoProfile->amount = 12;
    Tap(Control::R);
    EXPECT_FALSE(gun.IsReloading);

    // The held trigger fires the last round and, on the empty magazine, starts the reload itself.
    // That is still running after 2.9 seconds and done after 3.1.
    HoldFor(2.9);
    EXPECT_TRUE(gun.IsReloading);
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(ui.Shows("NO AMMO"));
    RunFor(0.2);
    EXPECT_FALSE(gun.IsReloading);
    EXPECT_EQ(ui.TextOf("Rounds/Magazine"), "12");
    EXPECT_EQ(ui.TextOf("Rounds/Stock"), "0");

    // The 12 reloaded rounds bring the hits to 1 + 12 = 13. With the stock at zero, the held
    // trigger starts no further reload.
    HoldFor(6);
    EXPECT_EQ(hits, 13);
    EXPECT_FALSE(gun.IsReloading);
}

TEST_F(ShooterFirearm, TakingAGunOutAgainAddsNoListenersAndLeavesItItsVoice) {
    Firearm& gun = EquipRifle([](FirearmData& preset) { preset.reserve = 1; });
    // Going inactive and active again must not subscribe a second time, or one shot would set off
    // each reaction several times over.
    for (int i = 0; i < 3; ++i) {
        gun.GetObject().SetActive(false);
        gun.GetObject().SetActive(true);
    }
    Step();
    EXPECT_EQ(gun.events.OnFire.Count(), 1u);
    EXPECT_EQ(gun.events.OnReload.Count(), 1u);
    Tap(Trigger);
    EXPECT_TRUE(gun.GetComponent<AudioSource>()->IsPlaying());
}

TEST_F(ShooterFirearm, WithoutAStockItReloadsForEver) {
    Firearm& gun = EquipRifle([](FirearmData& preset) {
        preset.ammoType = nullptr;
        preset.reserve = 0;
    });
    HoldFor(0.1);
    // With no ammoType the reload fills the magazine to 30 yet leaves the profile's amount at 100,
    // so the stock never limits it.
    RunFor(3);
    EXPECT_EQ(gun.reserve, 30);
    EXPECT_EQ(gun.AmmoProfile->amount, 100);
}

TEST_F(ShooterFirearm, AScriptedReloadIsCountedInAndNeverOverfills) {
    Firearm& gun = EquipRifle([](FirearmData& preset) {
        preset.reloadMethod = Weapon::ReloadType::Scripted;
        preset.magazineCapacity = 4;
        preset.reserve = 0;
    });
    HoldFor(0.1);
    // The pull on the empty magazine opens the reload; this call, not the passing time, then
    // brings in the rounds. The stock pays for them: 30 - 3 = 27.
    gun.ApplyReloadOnce(3);
    RunFor(3);
    EXPECT_EQ(gun.reserve, 3) << "the timer adds nothing";
    EXPECT_EQ(gun.AmmoProfile->amount, 27);
    // Just one more fits: 3 + 3 is cut to the capacity of 4.
    gun.ApplyReloadOnce(3);
    Step();
    EXPECT_EQ(gun.reserve, 4);
}

TEST_F(ShooterFirearm, AnIncompletePresetIsReported) {
    Firearm& gun = EquipRifle([](FirearmData& preset) {
        preset.projectile = {};
        preset.aimSprayPattern.reset();
    });
    // The shot still costs a round, 30 to 29, although nothing is launched.
    Tap(Trigger);
    EXPECT_EQ(log.TakeErrors("Woodpecker's projectile field is null"), 1);
    EXPECT_TRUE(log.Contains("Woodpecker doesn't have aim spray pattern"));
    EXPECT_EQ(hits, 0);
    EXPECT_EQ(gun.reserve, 29);

    BuildWhole([] { SceneObject::Create("Blank").AddComponent<Firearm>().ItmType = ItemType::LongGun; });
    Step(2);
    EXPECT_EQ(log.TakeErrors("Firearm is not setup due to null reference exception"), 1);
    EXPECT_EQ(log.TakeErrors("Firearm on Blank has no preset"), 2);
}

TEST_F(ShooterFirearm, AShotKicksGunAndViewThrowsACasingAndRumbles) {
    Device::Current().hasGamepad = true;
    std::vector<float> rumbles;
    // The callback writes to a local vector, so the subscription has to be removed before the test
    // ends and the vector goes away.
    const Subscription motor = Device::Current().rumbleRequested.Add([&](float low, float) { rumbles.push_back(low); });
    auto& gun = dynamic_cast<Firearm&>(Equip("Pistol_1_DesertEagle"));
    Tap(Trigger);
    Step(2);
    EXPECT_GT(gun.RecoilTranform->Forward().y, 0.1f);
    EXPECT_LT(gun.RecoilTranform->LocalPosition().z, -0.02f);
    EXPECT_GT(camera->GetTransform().Forward().y, 0.01f);
    EXPECT_GT(FindObject("Casings")->GetTransform().GetChild(0).Position().x, 0.25f);

    // By now the kick has settled and the casing is gone. The motor was addressed twice: once with
    // the preset's strength, once with zero to stop it.
    RunFor(1.6);
    EXPECT_TRUE(Near(gun.RecoilTranform->LocalPosition(), {0, 0, 0}));
    EXPECT_TRUE(Near(camera->GetTransform().Forward(), Axis::Forward));
    EXPECT_EQ(FindObject("Casings")->GetTransform().ChildCount(), 0);
    EXPECT_THAT(rumbles, ::testing::ElementsAre(gun.preset->gamepadVibrationAmountLeft, 0));
    Device::Current().rumbleRequested.Remove(motor);
}

TEST_F(ShooterFirearm, AKickSettlesAtItsRateOnTheGunAndOnTheView) {
    // A rate of 60 allows one shot a second, so the pauses of 1.5 seconds below leave the gun
    // ready and the earlier kick settled.
    Firearm& gun = EquipRifle([](FirearmData& preset) {
        preset.fireRate = 60;
        preset.Use_Recoil = true;
        preset.staticRecoilRotation = {-1, 2, -10};
        preset.RecoilRotation = {-15, 0, 0};
        preset.RecoilRotation_Aim = {-1, 0, 3};
        preset.RecoilKickBack = {0, 0, -0.3f};
        preset.RecoilKickBack_Aim = {0, 0, 0.2f};
        preset.recoilPositionRoughness = preset.recoilRotationRoughness = 10;
        preset.cameraRecoil = 1;
    });
    CameraManager& rig = *body->GetComponent<CharacterManager>()->cameraManager;
    rig.RecoilAmount = {-3, 0, 0};
    // Holds what one shot adds at once to the gun's turn, its shift and the view's pitch. From the
    // hip, x turns by -1 - 15 = -16 and the view takes 0.7 of RecoilAmount, -3 · 0.7 = -2.1.
    // Aimed, x turns by -1 - 1 = -2 and the view takes the full -3.
    struct Case {
        bool aimed;
        Vec3 turn;
        Vec3 shift;
        float view;
    };
    // Each physics step of 0.02 s keeps 30 % of a kick, and the shown pose follows it by a fifth of the way.
    for (const Case& shot :
         {Case{false, {-16, 2, -10}, {0, 0, -0.3f}, -2.1f}, Case{true, {-2, 2, -10}, {0, 0, 0.2f}, -3}}) {
        SCOPED_TRACE(shot.aimed ? "aimed" : "from the hip");
        if (shot.aimed)
            ui.Tap("Aim");
        RunFor(1.5);
        Hold(Trigger);
        ASSERT_TRUE(Near(gun.CurrentRecoilRotation, shot.turn));
        EXPECT_TRUE(Near(gun.CurrentRecoilPosition, shot.shift));
        EXPECT_TRUE(Near(rig.CurrentRecoil, {shot.view, 0, 0}));
        const Vec3 kicked = gun.CurrentRecoilRotation;
        // A frame is shorter than a physics step, so the first change seen is the work of a single
        // step. The shown pose then stands at 0.2 · 0.3 = 0.06 of the kick.
        ASSERT_TRUE(RunUntil([&] { return gun.CurrentRecoilRotation != kicked; }, 0.1));
        EXPECT_TRUE(Near(gun.CurrentRecoilRotation, 0.3f * shot.turn));
        EXPECT_LT(Math::Angle(gun.RecoilTranform->LocalRotation(), Math::Euler(0.06f * shot.turn)), 0.01f);
        EXPECT_TRUE(Near(gun.RecoilTranform->LocalPosition(), 0.06f * shot.shift, 1e-4f));
        EXPECT_TRUE(Near(rig.CurrentRecoil, {0.3f * shot.view, 0, 0}));
        const float follows = rig.RecoilDampTime * 0.02f;
        EXPECT_TRUE(Near(rig.ResultRecoilRotation, {follows * 0.3f * shot.view, 0, 0}));
        Release(Trigger);
    }

    // Its padded stock takes a quarter off the gun's kick, and its suppressor a fifth off the view's.
    auto& fitted = dynamic_cast<Firearm&>(Equip("Rifle_6_M4A1"));
    RunFor(1.5);
    Hold(Trigger);
    const FirearmData& preset = *fitted.preset;
    // The quarter comes off the static part and the kick back, not off RecoilRotation. The view
    // still starts from the -3 set on the rig above.
    EXPECT_NEAR(fitted.CurrentRecoilRotation.x, preset.staticRecoilRotation.x * 0.75f + preset.RecoilRotation.x, 1e-4f);
    EXPECT_NEAR(fitted.CurrentRecoilPosition.z, preset.RecoilKickBack.z * 0.75f, 1e-5f);
    EXPECT_NEAR(rig.CurrentRecoil.x, -3 * 0.7f * preset.cameraRecoil * 0.8f, 1e-4f);
}

TEST_F(ShooterFirearm, TheHudWarnsOfTheLastThirdOfAMagazineAndOfAnEmptyOne) {
    Firearm& gun = EquipRifle([](FirearmData& preset) { preset.magazineCapacity = preset.reserve = 30; });
    const TextObject& alert = gun.HUD->ammoAlerts;
    struct Case {
        int loaded;
        std::string warning; // empty: none
    };
    // The warning starts strictly below a third: 10 of 30 is still quiet, 9 is not.
    for (const Case& fill :
         {Case{30, ""}, Case{10, ""}, Case{9, "LOW AMMO"}, Case{1, "LOW AMMO"}, Case{0, "NO AMMO"}}) {
        SCOPED_TRACE(fill.loaded);
        gun.reserve = fill.loaded;
        RunFor(1);
        // Together the two checks ask for an alert that is fully shown or fully hidden; one stuck
        // at half strength fails.
        EXPECT_EQ(alert.canvasGroup->alpha > 0.99f, !fill.warning.empty());
        EXPECT_EQ(alert.canvasGroup->alpha < 0.01f, fill.warning.empty());
        if (!fill.warning.empty())
            EXPECT_EQ(alert.text->text, fill.warning);
    }
}

TEST_F(ShooterFirearm, TheGatlingSpinsItsBarrelAndItsKickThrowsItsAimAbout) {
    auto& gun = dynamic_cast<Firearm&>(Equip("Gatling"));
    CameraManager& rig = *body->GetComponent<CharacterManager>()->cameraManager;
    rig.Use_CameraRecoil = rig.Use_CameraShake = false; // The view stays put: only the gun's own kick moves the aim.
    const Vec3 eye = camera->GetTransform().Position();
    // Compares x and y alone, leaving out depth, because the shots land on a wall facing the
    // player.
    const auto off = [&](Vec3 spot) { return glm::distance(Vec2(spot), Vec2(eye)) > 0.05f; };
    const Quat barrel = gun.spawnBullet->LocalRotation();
    Tap(Trigger);
    ASSERT_EQ(spots.size(), 1u);
    EXPECT_NEAR(Math::Angle(barrel, gun.spawnBullet->LocalRotation()), 20, 0.01f) << "a fifth of 100 degrees a shot";
    EXPECT_FALSE(off(spots[0])) << "the first shot has no kick to follow";
    HoldFor(1);
    ASSERT_GT(spots.size(), 5u);
    EXPECT_GT(std::ranges::count_if(spots, off), 3);
}

TEST_F(ShooterFirearm, APumpGunEjectsByItsAnimationAndCannotFireMeanwhile) {
    auto& gun = dynamic_cast<Firearm&>(Equip("Shotgun_1_AR"));
    const Transform& casings = FindObject("Casings")->GetTransform();
    Tap(Trigger);
    EXPECT_EQ(casings.ChildCount(), 0);
    // The casing appears during the pump animation, not with the shot. The second tap falls within
    // that time, so the hits stay at one pull's worth, shotCount of them.
    RunFor(0.45);
    EXPECT_TRUE(gun.IsRecharging());
    EXPECT_EQ(casings.ChildCount(), 1);
    Tap(Trigger);
    EXPECT_EQ(hits, gun.preset->shotCount);
}

TEST_F(ShooterFirearm, TheCrosshairFollowsTheSprayAndGivesWayToTheSights) {
    Firearm& gun = EquipRifle([](FirearmData& preset) { preset.sprayPattern->amount = 2; });
    const Crosshair& crosshair = *gun.HUD->Crosshair;
    RunFor(0.5);
    EXPECT_NEAR(gun.currentSpray, 1.0f / 7, 0.001f);
    Hold(Trigger);
    EXPECT_FLOAT_EQ(gun.currentSpray, 1);
    Release(Trigger);

    Hold(Control::Shift);
    RunFor(0.5);
    EXPECT_LT(crosshair.lines->alpha, 0.05f);
    EXPECT_GT(crosshair.dot->alpha, 0.95f);
    Release(Control::Shift);

    const float wide = camera->fieldOfView;
    ui.Tap("Aim");
    RunFor(1);
    EXPECT_LT(crosshair.dot->alpha, 0.05f);
    // 1 - 2.5 / 60 is about 0.958, so the crosshair settles some 4 % below the size its spray asks
    // for.
    EXPECT_NEAR(crosshair.holder->SizeDelta().x, gun.currentSpray * crosshair.deltaSizeMultipler * (1 - 2.5f / 60),
                1e-5f)
        << "each frame it is set to the spray and then shrinks by the frame's share of half its smoothness";
    EXPECT_NEAR(camera->fieldOfView, gun.Motion->aimFieldOfView, 0.1f);
    ui.Tap("Aim");
    RunFor(1.5);
    EXPECT_NEAR(camera->fieldOfView, wide, 0.1f);
    EXPECT_GT(crosshair.lines->alpha, 0.95f);
}

TEST_F(ShooterFirearm, AttachmentsChangeTheGunUntilTheyAreSwitchedOff) {
    auto& switching = SceneObject::Create("Menu").AddComponent<AttachmentSwitching>();
    auto& gun = dynamic_cast<Firearm&>(Equip("Rifle_6_M4A1"));
    FirearmAttachmentsManager& manager = *gun.attachmentsManager;
    EXPECT_EQ(gun.magazineCapacity, 40);
    EXPECT_NE(gun.currentFireAudio, gun.preset->fire);
    // The effects multiply: 1.15 · 0.9 = 1.035. Taking the sight off later leaves 0.9, so the 1.15
    // is the sight's share.
    EXPECT_FLOAT_EQ(manager.aimSpeed(), 1.15f * 0.9f);
    EXPECT_EQ(manager.GetAttachmentsCount(), 3);
    manager.SaveAttachments();
    EXPECT_EQ(Preferences::GetString("Falcon.sight"), "Red Dot");

    const SceneObject& sight = *FindObject("RedDot");
    // Switching does not touch the saved choice, so LoadAttachments can bring the sight back.
    switching.SwitchSight("None");
    Step();
    EXPECT_FALSE(sight.IsActiveInHierarchy());
    EXPECT_FLOAT_EQ(manager.aimSpeed(), 0.9f);
    manager.LoadAttachments();
    Step();
    EXPECT_TRUE(sight.IsActiveInHierarchy());

    manager.ResetAttachments();
    EXPECT_EQ(manager.GetAttachmentsCount(), 0);
    EXPECT_EQ(manager.stock, "Padded Stock");
    EXPECT_FALSE(Preferences::HasKey("Falcon.sight"));

    gun.GetObject().SetActive(false);
    switching.SwitchMuzzle("Suppressor");
    EXPECT_EQ(manager.muzzle, "") << "a gun that is put away does not listen";
}

TEST_F(ShooterFirearm, AReleaseOfOneFrameEndsThePull) {
    // 6000 a minute is 0.01 seconds a shot, less than a frame, so the rate holds nothing back and
    // a missing hit would mean an unnoticed release.
    EquipRifle([](FirearmData& preset) {
        preset.fireMode = Weapon::FireMode::SemiAuto;
        preset.fireRate = 6000;
    });
    for (int click = 0; click < 5; ++click)
        Tap(Trigger);
    EXPECT_EQ(hits, 5);
}

TEST_F(ShooterFirearm, AFingerSwitchesTheFireModeOfAGunThatHasOne) {
    Device::Current().hasTouchscreen = true;
    Equip("Rifle_1_AKM");
    EXPECT_FALSE(ui.IsShown("FireMode"));
    Equip("Rifle_3_AR15");
    EXPECT_EQ(ui.TextOf("FireMode"), "AUTO");
    ui.Tap("FireMode");
    EXPECT_EQ(ui.TextOf("FireMode"), "SEMI");
    // In AUTO a second's hold would fire repeatedly; a single hit shows that the tap changed the
    // gun and not just the label.
    ui.Hold("Fire", 1);
    EXPECT_EQ(hits, 1);
}

TEST_F(ShooterFirearm, EachReloadDropsOneMagazineOnTheFloor) {
    Firearm& gun = EquipRifle([](FirearmData&) {});
    gun.AmmoProfile->amount = 90;
    for (int reload = 0; reload < 2; ++reload) {
        gun.reserve = 0;
        HoldFor(0.1);
        RunFor(3);
        const Ref<SceneObject> magazine = FindObject("Spent Magazine");
        ASSERT_TRUE(magazine);
        EXPECT_NEAR(magazine->GetTransform().Position().y, 0, 0.2f);
        // A further call after the reload must leave no magazine lying there 4.5 seconds later.
        gun.GetComponentInChildren<WeaponEvents>()->ThrowMag();
        RunFor(4.5);
        EXPECT_FALSE(FindObject("Spent Magazine"));
    }
}

TEST_F(ShooterFirearm, OnlyAGunWithAReplacementCanBeDropped) {
    for (const Template& replacement : {Template(), Template("Pickup", [](SceneObject&) {})}) {
        // A Ref can be tested even after its object is gone: with a replacement the dropped gun is
        // destroyed, without one it stays in the inventory.
        const Ref<Firearm> gun = EquipRifle([&](FirearmData& preset) { preset.replacement = replacement; });
        Tap(Control::B);
        EXPECT_EQ(inventory->items.size(), replacement ? 0u : 1u);
        EXPECT_NE(static_cast<bool>(gun), static_cast<bool>(replacement));
    }
}

TEST_F(ShooterFirearm, AFixedPatternTurnsADirectionByTheMagazinesFill) {
    Firearm& gun = EquipRifle([](FirearmData& preset) {
        // A full magazine turns the direction 45 degrees to one side and an empty one 45 degrees
        // to the other, so the amount of 90 spans both sides together. The sine and cosine of 45
        // degrees are both sqrt(0.5).
        preset.sprayPattern = SprayPattern{.amount = 90, .random = false, .vertical = {{0, -1}, {1, 1}}};
        preset.aimSprayPattern = SprayPattern{.amount = 0};
    });
    const float half = std::sqrt(0.5f);
    EXPECT_TRUE(Near(gun.FireDirection(Axis::Forward), {half, 0, half}));
    gun.reserve = 0;
    EXPECT_TRUE(Near(gun.FireDirection(Axis::Forward), {-half, 0, half}));
    // Aiming switches to the other pattern, whose amount of zero leaves the direction alone.
    ui.Tap("Aim");
    EXPECT_TRUE(Near(gun.FireDirection(Axis::Forward), Axis::Forward));
}

} // namespace
} // namespace gloomers::Ferrox
