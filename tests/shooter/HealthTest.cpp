/*
 * Checks how health, respawning and explosives behave in a small simulated world. The fixture's
 * helpers build boxes with colliders and hang a health system or an explosive on them, so most
 * tests come down to placing things around a bomb at the origin and reading the outcome. Damage
 * flows from the explosive through hit boxes and health systems to death and kill events, which
 * the tests count. Delays are pinned down by looking shortly before and shortly after they end.
 */
#include "engine/physics/RigidBody.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneObject.h"
#include "shooter/damage/Actor.h"
#include "shooter/damage/ActorManager.h"
#include "shooter/damage/Explosive.h"
#include "shooter/damage/HealthSystem.h"
#include "shooter/damage/Ragdoll.h"
#include "shooter/damage/ShootingSheet.h"
#include "support/WorldFixture.h"

namespace gloomers::Ferrox {
namespace {

// Appends to one string, so a test sees the kind, the number and the order of the calls at once.
struct KindListener : Component, IOnStandardExplosionHit, IOnRayTrackingExplosionHit {
    std::string heard;

    void OnStandardExplosionHit(const HitInfo&) override { heard += "standard"; }
    void OnRayTrackingExplosionHit(const HitInfo&) override { heard += "ray"; }
};

class ShooterHealth : public WorldFixture {
protected:
    static SceneObject& Box(Vec3 position) {
        SceneObject& box = SceneObject::Create("Box");
        box.GetTransform().SetPosition(position);
        box.AddComponent<BoxCollider>();
        return box;
    }

    static HealthSystem& Crate(Vec3 position) { return Box(position).AddComponent<HealthSystem>(); }

    // The mask takes in all layers, so what a bomb reaches depends on distance and cover and not
    // on the layer of a box.
    static Explosive& Bomb(ExplosionType type, Vec3 position = {}) {
        auto& bomb = Box(position).AddComponent<Explosive>();
        bomb.type = type;
        bomb.layerMask = Layers::All;
        return bomb;
    }
};

TEST_F(ShooterHealth, DeathIsAnnouncedOnceAndHealthHasNoBounds) {
    HealthSystem& crate = Crate({});
    crate.GetObject().AddComponent<Actor>();
    int deaths = 0;
    crate.OnDeath.Add([&] { ++deaths; });
    Step();
    EXPECT_TRUE(log.Contains("Box has humanoid components and it's type is Other"));
    // 100 + 50 - 149 leaves 1, where a cap at MaxHealth would already have meant death. The blows
    // of 21 and 5 then lead to -20 and -25, and only the first of them crosses zero and is
    // announced.
    crate.Heal(50);
    crate.Damage(149, {});
    EXPECT_EQ(deaths, 0);
    crate.Damage(21, {});
    crate.Damage(5, {});
    EXPECT_EQ(std::tuple(deaths, crate.health, crate.MaxHealth), std::tuple(1, -25.0f, 100.0f));
}

TEST_F(ShooterHealth, AnActorAppearsNearAPointOfItsSideAndIsReplacedAfterTheDelay) {
    auto& spawner = SceneObject::Create("Spawner").AddComponent<SpawnManager>();
    // Side 0 has no points, so the actor lands near this one only if teamID 1 picks the second
    // entry.
    spawner.sides = {{}, {{spawner.GetObject().CreateChild("Point", {50, 3, 0}).GetTransform()}}};
    auto& slot = SceneObject::Create("Slot").AddComponent<ActorManager>();
    slot.actorPrefap = Template("Fighter", [](SceneObject& root) {
        root.AddComponent<Actor>();
        root.AddComponent<HealthSystem>().type = HealthType::Humanoid;
    });
    slot.teamID = 1;
    slot.spawnOnAwake = slot.respawnable = true;
    Step(2);
    const Ref<Actor> first = slot.actor;
    EXPECT_EQ(first->GetTransform().Position().y, 3);
    EXPECT_TRUE(Near(first->GetTransform().Position(), {50, 3, 0}, 5 * std::sqrt(3.0f)));

    first->GetComponent<HealthSystem>()->Respwan();
    // The delay is five seconds: the old actor still fills the slot at 4.9 and has been replaced
    // by 5.1.
    RunFor(4.9);
    EXPECT_EQ(slot.actor, first);
    RunFor(0.2);
    EXPECT_NE(slot.actor, first);
}

TEST_F(ShooterHealth, AStandardExplosionReachesItsScaledRadiusThroughWalls) {
    Explosive& bomb = Bomb(ExplosionType::Standard);
    auto& wall = Box({3, 0, 0}).AddComponent<KindListener>();
    // Boxes extend half a unit towards the bomb, so the near faces of the two crates lie at 17.2
    // and 17.5. The reach falls between them, as 10 times the length of a unit scale, about 17.32,
    // does.
    HealthSystem& inside = Crate({17.7f, 0, 0});
    Vec3 forceAtDeath{0};
    // Copied inside the event, because the force must be in place before the damage that kills.
    inside.OnDeath.Add([&] { forceAtDeath = inside.deathForce; });
    const HealthSystem& outside = Crate({0, 0, 18});
    auto& sheet = Box({-4, 0, 0}).AddComponent<ShootingSheet>();
    // Four units away, the push keeps 1 - 4 / 10 = 0.6 of its 7.
    auto& loose = Box({0, 0, -4}).AddComponent<RigidBody>();
    const auto& beyond = Box({0, 0, 12}).AddComponent<RigidBody>();
    bomb.explosion = Template("Fireball", [](SceneObject&) {});
    bomb.Explode(false);
    // A single loss of 150 and the absent Fireball show that this second call does nothing, though
    // it passes the other flag.
    bomb.Explode(true);
    EXPECT_EQ(inside.health, -50);
    EXPECT_TRUE(Near(forceAtDeath, {17.7f * 7, 0, 0}));
    EXPECT_EQ(outside.health, 100);
    EXPECT_EQ(wall.heard, "standard");
    EXPECT_TRUE(sheet.downed);
    // The push weakens over the unscaled radius of 10 and is lifted by one unit.
    EXPECT_TRUE(Near(loose.velocity, Math::Normalized(Vec3{0, 1, -4}) * 7.0f * 0.6f, 0.01f));
    // Twelve units is inside the reach that hurts but past the 10 over which the push fades, so
    // nothing moves it.
    EXPECT_EQ(beyond.velocity, Vec3{0});
    EXPECT_FALSE(FindObject("Fireball"));
}

TEST_F(ShooterHealth, AWallTakesARayTrackingExplosionInPlaceOfWhatItHides) {
    Explosive& bomb = Bomb(ExplosionType::RayTracking);
    auto& wall = Box({3, 0, 0}).AddComponent<KindListener>();
    wall.GetObject().AddComponent<ExplosionHitCallbacksExample>();
    const HealthSystem& hidden = Crate({6, 0, 0});
    bomb.DoExplode();
    EXPECT_EQ(hidden.health, 100);
    // The wall is hit once for itself and once in place of the crate behind it.
    EXPECT_EQ(wall.heard, "rayray");
    EXPECT_FALSE(log.Contains("hitIn")) << "the direct callback is called alone";
}

TEST_F(ShooterHealth, HitBoxesShareAnExplosionAndItsKillIsReportedOnce) {
    SceneObject& body = SceneObject::Create("Body");
    auto& health = body.AddComponent<HealthSystem>();
    health.type = HealthType::Humanoid;
    body.AddComponent<Ragdoll>();
    for (const float x : {3.0f, 5.0f, 7.0f}) {
        SceneObject& limb = Box({x, 0, 0});
        limb.GetTransform().SetParent(&body.GetTransform());
        // Counted per limb, the blast would take 450, and with this multiplier far more. The body
        // loses 150 in total, so neither the number of limbs nor the multiplier matters to an
        // explosion.
        limb.AddComponent<HealthGroup>().damageMultipler = 9;
        limb.AddComponent<RigidBody>();
    }
    Explosive& bomb = Bomb(ExplosionType::Standard);
    bomb.source = SceneObject::Create("Attacker").AddComponent<Actor>();
    int kills = 0;
    bomb.source->OnKill.Add([&](auto&&...) { ++kills; });
    Step();
    EXPECT_TRUE(body.GetComponentInChildren<RigidBody>()->isKinematic);
    bomb.DoExplode();
    EXPECT_EQ(health.health, -50);
    EXPECT_EQ(kills, 1);
}

TEST_F(ShooterHealth, ATimedExplosionLeavesItsEffectsAndSetsOffOnlyWhatIsDamageable) {
    // The top of this ground is at -1.5, and the crater is laid 0.01 above it.
    Box({0, -2, 0});
    Explosive& timed = Bomb(ExplosionType::Standard);
    timed.exlopeAfterDelay = true;
    timed.craterDecal = Template("Crater", [](SceneObject&) {});
    timed.clearDelay = 1;
    // Held by Ref, which turns false once the explosive is destroyed, so it can still be asked
    // afterwards.
    const Ref<Explosive> fragile = Bomb(ExplosionType::Standard, {4, 0, 0});
    fragile->damageable = true;
    const Ref<Explosive> inert = Bomb(ExplosionType::Standard, {-4, 0, 0});
    RunFor(4.9);
    EXPECT_TRUE(fragile);
    RunFor(0.3);
    EXPECT_FALSE(fragile);
    EXPECT_FALSE(inert->HasExploded());
    EXPECT_TRUE(Near(FindObject("Crater")->GetTransform().Position(), {0, -1.49f, 0}));
    // The crater was there at 5.2 seconds, and its clearDelay of one second has run out by 6.2.
    RunFor(1);
    EXPECT_FALSE(FindObject("Crater"));
}

TEST_F(ShooterHealth, AnExplosiveSlidingOnTheGroundLosesAHundredthOfItsSpeedEachStep) {
    Box({0, -1, 0}).GetComponent<BoxCollider>()->size = {100, 1, 100};
    Explosive& bomb = Bomb(ExplosionType::Standard);
    auto& body = bomb.GetObject().AddComponent<RigidBody>();
    // Without contact friction, the explosive's own slowing is all that is measured.
    body.friction = 0;
    RunFor(0.5);
    body.velocity = {3, 0, 0};
    RunFor(1);
    // One second holds 50 physics steps, so 3 falls to about 1.82. The tolerance is worth some
    // three steps.
    EXPECT_NEAR(body.velocity.x, 3 * std::pow(0.99f, 50.0f), 0.06f);
    EXPECT_NEAR(body.velocity.z, 0, 1e-4f);
}

TEST_F(ShooterHealth, AStickyExplosiveStaysWhereItFirstTouches) {
    Box({0, -2, 0});
    Explosive& bomb = Bomb(ExplosionType::Standard);
    bomb.sticky = true;
    const auto& body = bomb.GetObject().AddComponent<RigidBody>();
    // The fall is one unit and takes nearly half a second, so five frames end in mid-air.
    Step(5);
    EXPECT_FALSE(body.isKinematic);
    RunFor(1);
    EXPECT_TRUE(body.isKinematic);
}

} // namespace
} // namespace gloomers::Ferrox
