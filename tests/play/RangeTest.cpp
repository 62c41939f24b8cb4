/*
 * Plays the shooting range, started directly as a scene without the home screen or a match. The
 * tests place the player's body by hand with Approach and Face, then fire, use and change settings
 * through the on-screen controls, and read the results from the scene and the texts. Each test
 * starts from a fresh launch in the constructor, so none depends on another.
 */
#include "content/Content.h"
#include "engine/audio/AudioListener.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Quality.h"
#include "engine/scene/Find.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "match/driver/GameManager.h"
#include "shooter/damage/Explosive.h"
#include "shooter/damage/HealthSystem.h"
#include "shooter/inventory/AmmoProfile.h"
#include "shooter/inventory/Door.h"
#include "shooter/player/FirstPersonController.h"
#include "shooter/weapons/Firearm.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"

namespace gloomers::Ferrox {
namespace {

class PlayRange : public WorldFixture {
protected:
    PlayRange() { Launch(); }

    void Launch() {
        // Stored before the game starts, so that it is in place when the game first reads it.
        Preferences::SetInt("AdConsent", 1);
        RegisterContent();
        StartGame("Range");
        RunFor(1);
    }

    // Looked up on every call, because a player who dies is replaced by a new object. There must
    // be one at the time of the call.
    static FirstPersonController& Body() { return *FindObjectOfType<FirstPersonController>(); }
    static float Health() { return Body().GetComponent<HealthSystem>()->health; }
    static Vec3 PlaceOf(std::string_view name) { return FindObject(name)->GetTransform().Position(); }
    static std::size_t Barrels() { return FindObjectsOfType<Explosive>().size(); }

    void Face(Vec3 target) {
        // The turn goes to the body and the tilt to rotationX. DeltaAngle brings the tilt into the
        // signed range: 350 degrees becomes -10.
        const Vec3 angles = Math::EulerAngles(Math::LookRotation(target - Body()._Camera->Position()));
        Body().GetTransform().SetEulerAngles({0, angles.y, 0});
        Body().rotationX = Math::DeltaAngle(0, angles.x);
        RunFor(0.2);
    }

    /// Stands `distance` in front of the target, as seen from the start, and looks at it.
    void Approach(Vec3 target, float distance) {
        // For a target at z 10 and a distance of 2 the body stands at z 8. The target's height
        // matters only to Face.
        Body().GetTransform().SetPosition({target.x, 1.1f, target.z - distance});
        // Face measures from the camera, which needs a few frames to follow the body.
        RunFor(0.2);
        Face(target);
    }

    void Take(std::string_view pickup) {
        Approach(PlaceOf(pickup), 2);
        ui.Tap("Use");
        RunFor(1);
    }

    UiDriver ui;
};

TEST_F(PlayRange, ShootADummyBlowUpTheBarrelsChangeASettingAndFindItAgain) {
    const Ref<SceneObject> dummy = FindObject("Dummy");
    // Held by reference, so the checks below follow this very dummy and not the one that replaces
    // it.
    const Ref<Transform> chest = dummy->GetTransform().FindDeep("Chest");
    Approach(chest->Position(), 8);
    ui.Screenshot("range-dummy");
    ui.Hold("Fire", 0.7f);
    EXPECT_TRUE(dummy->GetComponent<HealthSystem>()->IsDead());
    EXPECT_EQ(ui.TextOf("KillCount"), "1 Kill");
    EXPECT_THAT(ui.TextOf("KillMessage"), testing::HasSubstr("Dummy"));
    RunFor(2);
    EXPECT_LT(chest->Position().y, 0.6f) << "it has fallen over";

    ASSERT_EQ(Barrels(), 4U);
    Approach(PlaceOf("Barrel"), 14);
    ui.Hold("Fire", 0.1f);
    RunFor(0.5);
    EXPECT_EQ(Barrels(), 0U) << "one shot sets off the whole chain";
    ui.Screenshot("range-barrels");
    RunFor(2);
    // The reference turns false once its object is destroyed.
    EXPECT_FALSE(dummy);
    // 18 in all, so both a body left behind and a missing replacement would show.
    EXPECT_EQ(FindObjectsOfType<HealthGroup>().size(), 3U * 6) << "a new dummy stands in its place";

    ui.Tap("OpenPause");
    ui.WaitFor("EffectsTab");
    EXPECT_EQ(Time::Scale(), 0);
    ui.Tap("EffectsTab");
    ui.Wait(0.5f);
    ui.Tap("Shadows/Previous");
    EXPECT_FALSE(Quality::Get().Pipeline().mainLightShadows);
    ui.Screenshot("range-settings");
    ui.Tap("Resume");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Vandor::GameManager::Existing()) << "the range runs without a match";

    // Launch does not quit the running game here, unlike the one in PlayFixture, so Relaunch must
    // come first.
    Relaunch();
    Launch();
    // Checked before the menu is opened, so the stored setting must have been applied by the start
    // itself.
    EXPECT_FALSE(Quality::Get().Pipeline().mainLightShadows);
    ui.Tap("OpenPause");
    ui.WaitFor("EffectsTab");
    ui.Tap("EffectsTab");
    ui.Wait(0.5f);
    EXPECT_EQ(ui.TextOf("Shadows/Choice"), "Off");
}

TEST_F(PlayRange, TheMalletAndAGrenadeKillDummiesToo) {
    Take("Mallet");
    // Aims 2 m above the dummy's origin from 2 m away.
    Approach(PlaceOf("Dummy") + Axis::Up * 2.0f, 2);
    for (int blow = 0; blow < 2; ++blow) {
        ui.Tap("Fire");
        RunFor(0.5);
    }
    EXPECT_EQ(ui.TextOf("KillCount"), "1 Kill");

    EXPECT_EQ(FindObject("Grenades")->GetComponentInChildren<Text>()->text, "Grenades");
    Take("Grenades");
    ui.Screenshot("range-grenade");
    // Stands at z -8 and looks down at the ground at z -4, so the throw lands among the dummies
    // rather than on one chosen target.
    Approach({-12.5f, 0, -4}, 4);
    ui.Hold("Fire", 0.2f);
    // The plural appears only from the second kill on; the mallet's kill alone reads "1 Kill".
    EXPECT_TRUE(RunUntil([&] { return ui.Shows("Kills"); }, 3));
    // The grenade logs what it hits as an error, so the message is taken out as well as counted.
    EXPECT_EQ(log.TakeErrors("Name: "), 1);
    EXPECT_EQ(ui.TextOf("GrenadeCount"), "4");
    ui.Tap("SwitchWeapon");
    EXPECT_FALSE(ui.IsShown("GrenadeCount"));
    // The plain search skips hidden items and the other includes them, so they agree only if the
    // firearm is the item in hand.
    EXPECT_EQ(Body().GetComponentInChildren<Item>(), Body().GetComponentInChildren<Firearm>(Include::Hidden));
}

TEST_F(PlayRange, AFallHurtsAndTheTurretKillsAndThePlayerComesBack) {
    Body().GetTransform().SetPosition({0, 12.5f, -20});
    RunFor(3);
    // From 12.5 m down to 1 m: the root of 2 * 9.81 * 11.5 is about 15 m/s. That costs 45 health,
    // so 52 to 58 may remain.
    EXPECT_NEAR(Health(), 100 - 45, 3) << "a drop of 11.5 m ends at 15 m/s";

    // Body() would dereference nothing after a death, while this reference just turns false and
    // ends the loop.
    const Ref<FirstPersonController> first = Body();
    for (int volley = 0; first && volley < 4; ++volley) {
        Approach(PlaceOf("Turret"), 12);
        ui.Hold("Fire", 0.1f);
        RunFor(2.5);
    }
    ASSERT_FALSE(first);
    EXPECT_EQ(ui.TextOf("Notices"), "Turret got you!");
    EXPECT_EQ(Camera::Main()->GetObject().Name(), "Death Camera");
    // Waits for the new player before Health() is called, which needs one.
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindObjectOfType<FirstPersonController>()); }, 5));
    RunFor(1);
    EXPECT_EQ(Health(), 100);
    EXPECT_EQ(Camera::Main()->GetObject().Name(), "Camera");
    EXPECT_TRUE(ui.CanTap("Fire"));
}

TEST_F(PlayRange, TheDoorOpensOnAnEchoAndRestartRebuildsTheRangeBehindItsCover) {
    Body().GetTransform().SetPosition(PlaceOf("Door") + Vec3{-2.5f, -0.6f, 0});
    Face(PlaceOf("Door"));
    ui.Tap("Use");
    RunFor(1);
    // The finger stays down while it is moved, so the player walks on until Release.
    const int thumb = ui.Press("MoveStick");
    ui.MoveBy(thumb, {0, 200});
    RunFor(0.7);
    ui.Release(thumb);
    EXPECT_EQ(FindObjectOfType<AudioReverbFilter>()->preset, ReverbPreset::Cave);

    ui.Tap("OpenPause");
    ui.WaitFor("Restart");
    ui.Tap("Restart");
    EXPECT_TRUE(ui.Shows("LOADING"));
    RunFor(2);
    EXPECT_FALSE(ui.Shows("LOADING"));
    // The door was opened above, so a closed one shows that the range was built anew.
    EXPECT_FALSE(FindObjectOfType<Door>()->isOpen);
    EXPECT_TRUE(ui.CanTap("Fire"));
}

} // namespace
} // namespace gloomers::Ferrox
