#include "engine/audio/AudioSource.h"
#include "engine/platform/Device.h"
#include "engine/scene/Find.h"
#include "engine/scene/Pool.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/CanvasGroup.h"
#include "shooter/ShooterFixture.h"
#include "shooter/hud/Crosshair.h"
#include "shooter/hud/WeaponHUD.h"
#include "shooter/weapons/FPSMotion.h"
#include "shooter/weapons/FirearmAttachmentsManager.h"
#include "shooter/weapons/WeaponEvents.h"
#include "shooter/weapons/attachments/AttachmentSwitching.h"

namespace gloomers::Ferrox {
namespace {

constexpr Control Trigger = Control::MouseLeft;

/// Stands for a bullet's hit, and counts how often one is shown.
struct HitCounter : Component {
    explicit HitCounter(int& count) : count(count) {}
    void OnStart() override { ++count; }
    int& count;
};

class ShooterFirearm : public ShooterFixture {
public:
    ShooterFirearm() {
        AddBlock({0, 0, 20}, {60, 60, 1});
        Pools::Create("Bullets").Add({"BulletHit", [this](SceneObject& root) { root.AddComponent<HitCounter>(hits); }});
    }

    void HoldFor(double seconds) {
        Hold(Trigger);
        RunFor(seconds);
        Release(Trigger);
    }

    int hits = 0;
};

TEST_F(ShooterFirearm, ASelectiveGunKeepsItsRateAndThenFiresOnceForEachPress) {
    Firearm& gun = EquipRifle([](FirearmData& preset) {
        preset.fireMode = Weapon::FireMode::Selective;
        preset.fireRate = 833;
    });
    int switches = 0;
    gun.events.OnFireModeChange.Add([&] { ++switches; });
    HoldFor(1);
    EXPECT_EQ(hits, 13) << "every fifth frame";

    Tap(Control::X);
    EXPECT_EQ(switches, 1);
    EXPECT_TRUE(ui.Shows("Fire Mode: SemiAuto"));
    RunFor(0.1);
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

    HoldFor(2.9);
    EXPECT_TRUE(gun.IsReloading);
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(ui.Shows("NO AMMO"));
    RunFor(0.2);
    EXPECT_FALSE(gun.IsReloading);
    EXPECT_EQ(ui.TextOf("Rounds/Magazine"), "12");
    EXPECT_EQ(ui.TextOf("Rounds/Stock"), "0");

    HoldFor(6);
    EXPECT_EQ(hits, 13);
    EXPECT_FALSE(gun.IsReloading);
}

TEST_F(ShooterFirearm, TakingAGunOutAgainAddsNoListenersAndLeavesItItsVoice) {
    Firearm& gun = EquipRifle([](FirearmData& preset) { preset.reserve = 1; });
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
    gun.ApplyReloadOnce(3);
    RunFor(3);
    EXPECT_EQ(gun.reserve, 3) << "the timer adds nothing";
    EXPECT_EQ(gun.AmmoProfile->amount, 27);
    gun.ApplyReloadOnce(3);
    Step();
    EXPECT_EQ(gun.reserve, 4);
}

TEST_F(ShooterFirearm, AnIncompletePresetIsReported) {
    Firearm& gun = EquipRifle([](FirearmData& preset) {
        preset.projectile = {};
        preset.aimSprayPattern.reset();
    });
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
    const Subscription motor = Device::Current().rumbleRequested.Add([&](float low, float) { rumbles.push_back(low); });
    auto& gun = dynamic_cast<Firearm&>(Equip("Pistol_1_DesertEagle"));
    Tap(Trigger);
    Step(2);
    EXPECT_GT(gun.RecoilTranform->Forward().y, 0.1f);
    EXPECT_LT(gun.RecoilTranform->LocalPosition().z, -0.02f);
    EXPECT_GT(camera->GetTransform().Forward().y, 0.01f);
    EXPECT_GT(FindObject("Casings")->GetTransform().GetChild(0).Position().x, 0.25f);

    RunFor(1.6);
    EXPECT_TRUE(Near(gun.RecoilTranform->LocalPosition(), {0, 0, 0}));
    EXPECT_TRUE(Near(camera->GetTransform().Forward(), Axis::Forward));
    EXPECT_EQ(FindObject("Casings")->GetTransform().ChildCount(), 0);
    EXPECT_THAT(rumbles, ::testing::ElementsAre(gun.preset->gamepadVibrationAmountLeft, 0));
    Device::Current().rumbleRequested.Remove(motor);
}

TEST_F(ShooterFirearm, APumpGunEjectsByItsAnimationAndCannotFireMeanwhile) {
    auto& gun = dynamic_cast<Firearm&>(Equip("Shotgun_1_AR"));
    const Transform& casings = FindObject("Casings")->GetTransform();
    Tap(Trigger);
    EXPECT_EQ(casings.ChildCount(), 0);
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
    EXPECT_FLOAT_EQ(manager.aimSpeed(), 1.15f * 0.9f);
    EXPECT_EQ(manager.GetAttachmentsCount(), 3);
    manager.SaveAttachments();
    EXPECT_EQ(Preferences::GetString("Falcon.sight"), "Red Dot");

    const SceneObject& sight = *FindObject("RedDot");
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
        gun.GetComponentInChildren<WeaponEvents>()->ThrowMag();
        RunFor(4.5);
        EXPECT_FALSE(FindObject("Spent Magazine"));
    }
}

TEST_F(ShooterFirearm, OnlyAGunWithAReplacementCanBeDropped) {
    for (const Template& replacement : {Template(), Template("Pickup", [](SceneObject&) {})}) {
        const Ref<Firearm> gun = EquipRifle([&](FirearmData& preset) { preset.replacement = replacement; });
        Tap(Control::B);
        EXPECT_EQ(inventory->items.size(), replacement ? 0u : 1u);
        EXPECT_NE(static_cast<bool>(gun), static_cast<bool>(replacement));
    }
}

TEST_F(ShooterFirearm, AFixedPatternTurnsADirectionByTheMagazinesFill) {
    Firearm& gun = EquipRifle([](FirearmData& preset) {
        preset.sprayPattern = SprayPattern{.amount = 90, .random = false, .vertical = {{0, -1}, {1, 1}}};
        preset.aimSprayPattern = SprayPattern{.amount = 0};
    });
    const float half = std::sqrt(0.5f);
    EXPECT_TRUE(Near(gun.FireDirection(Axis::Forward), {half, 0, half}));
    gun.reserve = 0;
    EXPECT_TRUE(Near(gun.FireDirection(Axis::Forward), {-half, 0, half}));
    ui.Tap("Aim");
    EXPECT_TRUE(Near(gun.FireDirection(Axis::Forward), Axis::Forward));
}

} // namespace
} // namespace gloomers::Ferrox
