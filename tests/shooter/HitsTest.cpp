/*
 * Checks what happens between pulling a trigger and its effects on the thing that was hit:
 * piercing, falloff, pushes, decals, callbacks, hit markers and kills. Small listener components
 * stand on the targets and record what reaches them. EquipPiercer gives the player a gun with
 * round numbers, panes are set up along the line of fire, and Shoot fires and waits for the bolt
 * to pass them. Other tests raise a hit directly or swing the mallet, which leaves the projectile
 * out. Lifetimes are checked from both sides of the moment they end.
 */
#include "content/range/RangeParts.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Find.h"
#include "engine/scene/Time.h"
#include "engine/ui/RawImage.h"
#include "shooter/ShooterFixture.h"
#include "shooter/damage/Actor.h"
#include "shooter/damage/ActorManager.h"
#include "shooter/damage/FirearmHitCallbacksExample.h"
#include "shooter/damage/IDamageable.h"
#include "shooter/damage/MovingPlatform.h"
#include "shooter/damage/ShootingSheet.h"
#include "shooter/damage/Surfaces.h"
#include "shooter/damage/Turret.h"
#include "shooter/hud/Hitmarker.h"
#include "shooter/hud/UIManager.h"
#include "shooter/player/CharacterManager.h"
#include "shooter/weapons/MeleeWeapon.h"
#include "shooter/weapons/Projectile.h"

namespace gloomers::Ferrox {
namespace {

// Takes damage without a floor at zero and keeps what it saw at that moment. The force is copied
// during the call, since looking at deathForce later would not tell whether it was set before or
// after the damage.
struct Victim : Component, IDamageable {
    float health = 1000;
    Ref<Actor> attacker;
    Vec3 forceWhenHit{0};
    bool leavesWhenHit = false;

    void Damage(float amount, Ref<Actor> source) override {
        health -= amount;
        attacker = source;
        forceWhenHit = deathForce;
        // Switches the object off in the middle of the hit, so the code that called Damage carries
        // on with an inactive target.
        GetObject().SetActive(!leavesWhenHit);
    }
    float GetHealth() const override { return health; }
    float Lost() const { return 1000 - health; }
};

// Passes hits on to an owner that may sit on another object without a collider. Its factor of 2
// makes it visible whether a weapon applies multipliers.
struct Head : Component, IDamageableGroup {
    Ref<IDamageable> owner;

    Ref<IDamageable> GetDamageable() const override { return owner; }
    Bone GetBone() const override { return Bone::Head; }
    float GetDamageMultipler() const override { return 2; }
};

// The name tells where the listener sits: this one is on a child of the object that was hit, and
// ParentListener is on its parent.
struct ChildListener : Component, IOnHitInChildren {
    void OnHitInChildren(const HitInfo&) override { Log::Info("heard below"); }
};

struct ParentListener : Component, IOnHitInParent {
    void OnHitInParent(const HitInfo&) override { Log::Info("heard above"); }
};

class ShooterHits : public ShooterFixture {
public:
    /// A laser of 100 damage whose bolts fly 100 metres a second and pierce as far as the defaults let them.
    Firearm& EquipPiercer(const std::function<void(FirearmData&)>& change = [](FirearmData&) {}) {
        Firearm& gun = EquipRifle([&](FirearmData& preset) {
            preset.projectile = Template("Dart", [](SceneObject& root) {
                root.CreateChild("Effects");
                // Gravity is off here and in the projectile itself, so the dart flies level and
                // meets the panes at the height it was fired from.
                root.AddComponent<RigidBody>().useGravity = false;
                auto& dart = root.AddComponent<Projectile>();
                dart.gravity = 0;
                dart.defaultDecal = Template("Hole", [](SceneObject&) {});
            });
            preset.damage = preset.muzzleVelocity = preset.range = 100;
            preset.casing = {};
            // Runs last, so a test can override the values set above, the projectile included.
            change(preset);
        });
        gun.ItmType = ItemType::Lazer;
        return gun;
    }

    static SceneObject& AddPane(float z) { return AddBlock({0, 2, z}, {8, 8, 0.02f}); }

    void Shoot() {
        Tap(Control::MouseLeft);
        // At 100 metres a second the bolt covers 150 metres, well past the farthest pane at 106.
        RunFor(1.5);
    }
};

TEST_F(ShooterHits, AProjectilePiercesTenPlainSurfacesAndSkipsIgnoredOnes) {
    Firearm& gun = EquipPiercer();
    // Stands in front of the rest. If it used up one of the ten hits, the last of the ten panes
    // would stay whole.
    SceneObject& ignored = AddPane(4);
    ignored.AddComponent<IgnoreHitDetection>();
    std::vector<Ref<Victim>> panes;
    for (int i = 0; i < 12; ++i)
        panes.emplace_back(AddPane(5 + 0.05f * static_cast<float>(i)).AddComponent<Victim>());
    Shoot();

    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(panes[i]->Lost() > 0, i < 10) << i;
        // The one child is the decal, so a pane has a mark exactly when it has lost health.
        EXPECT_EQ(panes[i]->GetTransform().ChildCount(), i < 10 ? 1 : 0) << i;
    }
    // The dart flies forward, so a decal that looks back faces the shooter.
    EXPECT_TRUE(Near(panes[0]->GetTransform().GetChild(0).Forward(), Axis::Back));
    EXPECT_EQ(ignored.GetTransform().ChildCount(), 0);
    EXPECT_TRUE(gun.Projectiles.empty());
    EXPECT_TRUE(FindObject("Effects")) << "they outlive the projectile";
    RunFor(5);
    EXPECT_FALSE(FindObject("Effects"));
}

TEST_F(ShooterHits, DamageFallsWithDistanceAndAHardSurfaceStopsTheShot) {
    EquipPiercer();
    const auto& near = AddPane(2).AddComponent<Victim>();
    const auto& middle = AddPane(50).AddComponent<Victim>();
    auto& far = AddPane(105).AddComponent<Victim>();
    // This is just the third surface, far below the limit of ten, so what spares the pane behind
    // it is the strength of the material.
    far.GetObject().AddComponent<CustomDecal>().materialStrenght = 100;
    const auto& behind = AddPane(106).AddComponent<Victim>();
    Shoot();
    EXPECT_NEAR(near.Lost(), 100, 0.5f);
    // At half the range of 100, the damage is midway between the full 100 and the 30 that is left
    // beyond the range.
    EXPECT_NEAR(middle.Lost(), 65, 2.5f);
    EXPECT_NEAR(far.Lost(), 30, 0.1f);
    EXPECT_EQ(behind.Lost(), 0);
    EXPECT_EQ(near.attacker, body->GetComponent<Actor>());
}

TEST_F(ShooterHits, ABoltGrowsCarriesTheRunnersSpeedFallsAndGoesAfterFiveSeconds) {
    Firearm& gun = EquipPiercer([](FirearmData& preset) {
        preset.projectile = Template("Bolt", [](SceneObject& root) {
            root.CreateChild("Effects");
            // The body's own gravity is off, so the fall measured below comes from the projectile.
            root.AddComponent<RigidBody>().useGravity = false;
            root.AddComponent<Projectile>();
        });
    });
    Hold(Control::W);
    RunFor(1);
    const Vec3 run = body->GetComponent<CharacterManager>()->velocity;
    ASSERT_GT(run.z, 3);
    Hold(Control::MouseLeft);
    ASSERT_EQ(gun.Projectiles.size(), 1u);
    // The bolt and its body are read only while it flies. Once it is gone, the test goes by the
    // gun's list and by object names.
    const Projectile& bolt = *gun.Projectiles[0];
    Release(Control::MouseLeft);
    // One frame of growth is 1/60 of a second out of 0.1, hence a sixth.
    EXPECT_NEAR(bolt.GetTransform().LocalScale().x, 1.0f / 6, 1e-3f) << "full size in a tenth of a second";
    const RigidBody& flight = *bolt.GetComponent<RigidBody>();
    EXPECT_TRUE(Near(flight.velocity, bolt.GetTransform().Forward() * 100.0f + run, 0.3f));
    Release(Control::W);

    const float rising = flight.velocity.y;
    RunFor(0.5);
    EXPECT_NEAR(flight.velocity.y - rising, -9.81f * 0.5f, 0.25f);
    EXPECT_EQ(bolt.GetTransform().LocalScale().x, 1);
    // About 4.8 seconds into the flight the bolt is still listed, and 0.3 later it has passed its
    // five seconds.
    RunFor(4.3);
    EXPECT_EQ(gun.Projectiles.size(), 1u);
    RunFor(0.3);
    EXPECT_TRUE(gun.Projectiles.empty());
    RunFor(0.7);
    EXPECT_TRUE(FindObject("Effects")) << "a second longer";
    RunFor(0.3);
    EXPECT_FALSE(FindObject("Effects"));
}

TEST_F(ShooterHits, TheMarkerTurnsRedWhenTheVictimIsLeftWithLessThanAThird) {
    const Hitmarker& marker = *Template("Hud", RangeParts::BuildHud).Instantiate().GetComponent<UIManager>()->Hitmarker;
    EquipPiercer();
    auto& victim = AddPane(2).AddComponent<Victim>();
    victim.MaxHealth = 1000;
    // A shot takes about 100, leaving 330 and 270 of 1000. The colour changes somewhere between 33
    // and 27 percent.
    for (const auto& [health, red] : {std::pair(430.0f, false), std::pair(370.0f, true)}) {
        SCOPED_TRACE(health);
        victim.health = health;
        Shoot();
        // Makes sure that the shot landed. Otherwise the marker would still show the colour of the
        // round before.
        ASSERT_LT(victim.health, health);
        EXPECT_EQ(marker.GetComponentInChildren<RawImage>()->color, red ? marker.highlight : marker.normal);
    }
}

TEST_F(ShooterHits, AShotStillCountsAfterItsGunHasBeenSwapped) {
    EquipPiercer();
    const auto& victim = AddPane(50).AddComponent<Victim>();
    Tap(Control::MouseLeft);
    // The bolt needs half a second for the 50 metres, so the swap happens while it is in the air.
    Equip("Gatling");
    RunFor(1);
    EXPECT_GT(victim.Lost(), 0);
}

TEST_F(ShooterHits, PelletsShareDamageAndPushAndAKillIsReportedOnce) {
    EquipPiercer([](FirearmData& preset) {
        // Each pellet carries 100 / 8 = 12.5, which the head doubles to 25. Four of them take 90
        // to -10, and the other four change nothing.
        preset.shotCount = 8;
        preset.impactForce = 16;
    });
    auto& victim = SceneObject::Create("Victim").AddComponent<Victim>();
    victim.health = 90;
    AddPane(2).AddComponent<Head>().owner = victim;
    auto& crate = AddBlock({0, 2, 5}, {2, 2, 1}).AddComponent<RigidBody>();
    crate.useGravity = false;
    // Pellets strike off centre, and without this part of their push would turn the crate instead
    // of moving it.
    crate.freezeRotation = true;
    crate.mass = 32;
    int kills = 0;
    body->GetComponent<Actor>()->OnKill.Add([&](Ref<Actor>, IDamageableGroup&) { ++kills; });
    Shoot();

    EXPECT_NEAR(victim.health, 90 - 4 * 25, 0.5f) << "the dead take no more";
    EXPECT_EQ(kills, 1);
    // The victim is told the force of the whole shot, not a pellet's share of 2.
    EXPECT_NEAR(victim.deathForce.z, 16, 0.1f);
    // Eight pushes of 2 add up to 16, and 16 / 32 gives 0.5. The pellets get here by piercing the
    // head's pane.
    EXPECT_NEAR(crate.velocity.z, 0.5f, 0.02f);
}

TEST_F(ShooterHits, TheVictimKnowsTheForceOfTheVeryShotThatHurtsIt) {
    EquipPiercer([](FirearmData& preset) { preset.impactForce = 7; });
    auto& victim = SceneObject::Create("Victim").AddComponent<Victim>();
    AddPane(5).AddComponent<Head>().owner = victim;
    Shoot();
    // The member starts at zero, so 7 can be read only if the force is handed over before Damage
    // is called.
    EXPECT_NEAR(victim.forceWhenHit.z, 7, 0.1f);
}

TEST_F(ShooterHits, AVictimThatTheShotSendsToItsPoolTakesNoDecalAlong) {
    EquipPiercer();
    SceneObject& bot = AddPane(5);
    bot.AddComponent<Victim>().leavesWhenHit = true;
    Shoot();
    EXPECT_FALSE(bot.IsActiveSelf());
    // The decal is still made, as the Hole found below shows, but it is not hung on an object that
    // went inactive during the hit.
    EXPECT_EQ(bot.GetTransform().ChildCount(), 0);
    EXPECT_TRUE(FindObject("Hole"));
}

TEST_F(ShooterHits, TheDirectCallbackSilencesThoseBelowAndAbove) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.AddComponent<ParentListener>();
    SceneObject& object = parent.CreateChild("Object");
    object.CreateChild("Child").AddComponent<ChildListener>();
    const auto heard = [&] {
        // Drops the lines of the round before, so each list holds the answers to one hit.
        log.Clear();
        RaiseProjectileHit(object, {});
        std::vector<std::string> texts;
        for (const Log::Line& line : log.Lines())
            texts.push_back(line.text);
        return texts;
    };
    EXPECT_THAT(heard(), ::testing::ElementsAre("heard below", "heard above"));
    object.AddComponent<FirearmHitCallbacksExample>();
    // With a listener on the object itself, the same hit no longer reaches the child and the
    // parent.
    EXPECT_THAT(heard(), ::testing::ElementsAre("hit"));
}

TEST_F(ShooterHits, ASheetStaysDownAfterEachHitAndHoldsItsPlatform) {
    SceneObject& platform = SceneObject::Create("Platform");
    auto& rail = platform.AddComponent<MovingPlatform>();
    rail.x = true;
    rail.distance = 6;
    rail.speed = 1;
    auto& sheet = platform.CreateChild("Sheet").AddComponent<ShootingSheet>();
    sheet.rotation = {90, 0, 0};
    Step();
    const Vec3 stop = platform.GetTransform().Position();
    // The platform swings by half its distance to either side, so 6 gives a factor of 3.
    EXPECT_NEAR(stop.x, 3 * std::sin(Time::Now()), 0.001f);

    // After both waits the first hit is 2.9 seconds old and the second 1.9. The sheet is still
    // down, so the second hit has started the time afresh.
    for (const double wait : {1.0, 1.9}) {
        RaiseProjectileHit(sheet.GetObject(), {});
        RunFor(wait);
    }
    EXPECT_TRUE(Near(sheet.GetTransform().Up(), Axis::Forward));
    EXPECT_TRUE(Near(platform.GetTransform().Position(), stop));
    // Now the last hit is 2.9 seconds old too, the sheet stands again and the platform moves on.
    RunFor(1);
    EXPECT_TRUE(Near(sheet.GetTransform().Up(), Axis::Up));
    EXPECT_FALSE(Near(platform.GetTransform().Position(), stop));
}

TEST_F(ShooterHits, ATurretShootsBackForTwoSecondsWhileItSeesThePlayer) {
    const Firearm& laser = EquipPiercer();
    SceneObject& block = AddBlock({0, 1.8f, 12}, {1, 1, 1});
    BuildWhole([&] {
        auto& turret = block.AddComponent<Turret>();
        turret.muzzle = block.CreateChild("Muzzle").GetTransform();
        turret.firearm = block.CreateChild("Gun").AddComponent<Firearm>();
        turret.firearm->ItmType = ItemType::Lazer;
        // The turret fires with the player's own preset, so its bolts hurt and pierce like the
        // laser's.
        turret.firearm->preset = laser.preset;
        turret.firearm->m_HUD = false;
        turret.firearm->_muzzle = turret.muzzle;
    });
    const auto& player = body->GetObject().AddComponent<Victim>();
    const auto hurtsWithin = [&](double seconds) {
        const float before = player.health;
        RunFor(seconds);
        return player.health < before;
    };
    EXPECT_FALSE(hurtsWithin(10));
    Tap(Control::MouseLeft);
    EXPECT_TRUE(hurtsWithin(1));
    // Covers the time from 1 to 2.5 seconds after the provocation, in which the last shots of the
    // two seconds arrive.
    EXPECT_TRUE(hurtsWithin(1.5));
    EXPECT_FALSE(hurtsWithin(3));

    // Bolts pierce a pane this thin, so an unhurt player means that the turret holds its fire when
    // its view is blocked, not that the pane caught the shots.
    AddPane(6);
    RaiseAnyHit(block, {});
    EXPECT_FALSE(hurtsWithin(3));
}

TEST_F(ShooterHits, TheMalletPushesWhatItHitsTowardsItsBackAndItsDentStaysAMinute) {
    auto& mallet = dynamic_cast<MeleeWeapon&>(Equip("Melee"));
    mallet.decal = Template("Mark", [](SceneObject&) {});
    // The quarter turn separates two directions: the blow goes along z, while the crate's own back
    // points along -x. The push has to follow the latter.
    SceneObject& crate = AddBlock({0, 1.5f, 2.5f}, {2, 2, 2}, {0, 90, 0});
    auto& pushed = crate.AddComponent<RigidBody>();
    pushed.useGravity = false;
    ui.Tap("Fire");
    EXPECT_TRUE(Near(pushed.velocity, -crate.GetTransform().Forward() * mallet.impactForce / pushed.mass, 0.01f));
    // Stops the crate, which would otherwise drift on for the whole minute.
    pushed.isKinematic = true;
    RunFor(59.8);
    EXPECT_EQ(crate.GetTransform().ChildCount(), 1);
    RunFor(0.3);
    EXPECT_EQ(crate.GetTransform().ChildCount(), 0);
}

TEST_F(ShooterHits, TheMalletHurtsWhatIsInReachAndCountsAKillOnce) {
    auto& slot = SceneObject::Create("Slot").AddComponent<ActorManager>();
    body->GetComponent<Actor>()->ActorManager = slot;
    const auto& mallet = dynamic_cast<MeleeWeapon&>(Equip("Melee"));
    auto& victim = SceneObject::Create("Victim").AddComponent<Victim>();
    // Two blows leave exactly zero, which already counts as dead.
    victim.health = 2 * mallet.damage;
    // One unit too far for the first blow. Moving two units forward brings the pane within reach.
    SceneObject& head = AddPane(mallet.range + 1);
    head.AddComponent<Head>().owner = victim;
    auto& surface = head.AddComponent<CustomDecal>();
    surface.decalVFX = Template("Bruise", [](SceneObject&) {});
    surface.lifeTime = 5;

    ui.Tap("Fire");
    EXPECT_EQ(victim.health, 2 * mallet.damage);
    Put({0, 1.05f, 2});
    ui.Tap("LookPad");
    ui.Tap("Fire");
    EXPECT_EQ(victim.health, mallet.damage) << "one blow, and no multiplier";
    Tap(Control::MouseLeft);
    // This blow meets a victim that is already dead and must not raise the count.
    Tap(Control::MouseLeft);
    EXPECT_EQ(slot.kills, 1);

    EXPECT_TRUE(head.GetTransform().Find("Bruise"));
    RunFor(5.1);
    EXPECT_EQ(head.GetTransform().ChildCount(), 0);
}

} // namespace
} // namespace gloomers::Ferrox
