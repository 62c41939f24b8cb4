/*
 * Fires rockets, grenades, bombs and black holes straight from the bullet pool and measures what
 * they do to gloomers and to the player. The fixture has already started a match with three held
 * gloomers when a test begins, so a test only places them, launches something and lets time run.
 * Whether a projectile is finished is read from the pool: it counts as out until it has been
 * returned.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Pool.h"
#include "match/actors/GameLayers.h"
#include "match/bots/BotStateMachine.h"
#include "match/driver/MatchPools.h"
#include "match/weapons/BombThrower.h"
#include "match/weapons/BulletRocket.h"
#include "match/weapons/ExplosionEffect.h"
#include "match/weapons/GrenadeControl.h"
#include "shooter/inventory/Inventory.h"
#include "shooter/inventory/Item.h"
#include "support/MatchFixture.h"

namespace gloomers {
namespace {

class MatchExplosives : public MatchFixture {
public:
    // Far more health than a blast takes, so a gloomer survives and the whole damage can be read
    // as a difference.
    static constexpr float Tough = 1000;

    MatchExplosives() {
        arena.monsters = 3;
        StartArena(GameMod::Normal);
        HoldBots();
        gloomers = Gloomers();
        for (const auto& gloomer : gloomers)
            gloomer->currentHealth = Tough;
    }

    static SceneObject& Spawn(const std::string& name, Vec3 position) {
        return *MatchPools::Spawn("Bullets", name, position);
    }
    static bool IsOut(const SceneObject& object) { return Pools::Get("Bullets")->IsSpawned(object); }
    float DamageTo(int gloomer) const { return Tough - gloomers[gloomer]->currentHealth; }

    std::vector<Ref<CharacterStats>> gloomers;
};

TEST_F(MatchExplosives, ARocketAddsTheShootersDamageToItsBlastAndSparesThePlayer) {
    Put(*gloomers[0], {0, 0, 12});
    // The blast reaches 20 around the hit.
    Put(*gloomers[1], {19, 0, 12});
    Put(*gloomers[2], {22, 0, 12});
    SceneObject& rocket = Spawn("RocketBullet", {0, 1.6f, 1});
    rocket.GetComponent<BulletRocket>()->InitializeBullet(nullptr, Axis::Forward, true);
    RunFor(0.5);

    const Ref<ExplosionEffect> blast = FindObjectOfType<ExplosionEffect>();
    EXPECT_EQ(DamageTo(0), blast->Dmg + Player().Damage);
    EXPECT_EQ(DamageTo(1), blast->Dmg);
    EXPECT_EQ(DamageTo(2), 0);
    EXPECT_EQ(Player().currentHealth, 100);
    EXPECT_FALSE(IsOut(rocket));
    RunFor(5);
    EXPECT_FALSE(IsOut(blast->GetObject()));
}

TEST_F(MatchExplosives, AHandGrenadeExplodesLikeARocket) {
    Put(*gloomers[0], {10, 0, 10});
    SceneObject& grenade = Spawn("Grenade", {0, 1.6f, 1});
    grenade.GetComponent<GrenadeControl>()->InitializeGrenade(nullptr, {0, 3, 10}, {0, 0, 5}, true);
    ASSERT_TRUE(RunUntil([&] { return !IsOut(grenade); }, 3));
    EXPECT_EQ(DamageTo(0), FindObjectOfType<ExplosionEffect>()->Dmg);
    EXPECT_EQ(log.TakeErrors("Name: Floor"), 1);
}

TEST_F(MatchExplosives, AProjectileThatHitsNothingGivesUp) {
    // Long frames keep the half minute of flight cheap. The rocket climbs at 45 degrees and meets
    // nothing, so only its time limit, between 29 and 30.5 s, can end it.
    frameTime = 0.1;
    SceneObject& rocket = Spawn("RocketBullet", {0, 2, 0});
    rocket.GetComponent<BulletRocket>()->InitializeBullet(nullptr, Math::Normalized(Vec3{0, 1, 1}), true);
    RunFor(29);
    EXPECT_TRUE(IsOut(rocket));
    RunFor(1.5);
    EXPECT_FALSE(IsOut(rocket));
}

TEST_F(MatchExplosives, ALevelBombThrowLandsOutOfReachAndOneAtTheFeetDoesNot) {
    Put(*gloomers[0], {0, 0, 38});
    SceneObject& gun = Player().playerInvent->items.back()->GetObject();
    Player().OnThrowBomb();
    // The bomb leaves the hand after 0.6 s, and the gun is back after 1.1 s.
    const SceneObject& inHand = *Player().bombThrower->GetComponent<BombThrower>()->visualBomb;
    // The checks fall at 0.5, 0.7, 1.0 and 1.2 s, on both sides of each of the two moments. The
    // last run brings the total to 4 s, enough for the bomb to land and go off.
    RunFor(0.5);
    EXPECT_TRUE(inHand.IsActiveInHierarchy());
    RunFor(0.2);
    EXPECT_FALSE(inHand.IsActiveInHierarchy());
    RunFor(0.3);
    EXPECT_FALSE(gun.IsActiveSelf());
    RunFor(0.2);
    EXPECT_TRUE(gun.IsActiveSelf());
    RunFor(2.8);
    EXPECT_GT(DamageTo(0), 0);
    EXPECT_EQ(Player().currentHealth, 100);

    Spawn("Bomb", {0, 1, 2}).GetComponent<BulletRocket>()->InitializeBullet(nullptr, Axis::Down, true);
    // The bomb lies at the player's feet and must not go off on touching the floor. It hurts only
    // between 1.4 and 1.7 s after the launch.
    RunFor(1.4);
    EXPECT_EQ(Player().currentHealth, 100);
    RunFor(0.3);
    EXPECT_EQ(Player().currentHealth, 70);
}

TEST_F(MatchExplosives, ABombLosesAQuarterOfItsSpeedOnLevelGeometry) {
    SceneObject& crate = SceneObject::Create("Crate");
    // The crate's top is at y 1, and its bomb starts at 4, the other at 3, so both fall the same
    // 3. The layer is the only difference that the ratio should show.
    crate.GetTransform().SetPosition({30, 0.5f, 8});
    crate.AddComponent<BoxCollider>().size = {6, 1, 6};
    ASSERT_NE(crate.Layer(), GameLayers::Environment);
    Step();
    // The speed along the ground just after the first bounce, from the same fall onto the floor or the crate.
    const auto bounced = [this](Vec3 from) {
        SceneObject& bomb = Spawn("Bomb", from);
        BulletRocket& shell = *bomb.GetComponent<BulletRocket>();
        shell.InitializeBullet(nullptr, Math::Normalized(Vec3{0, -1, 1}), true);
        EXPECT_TRUE(RunUntil([&] { return shell.rb->velocity.y > 0; }, 1));
        return shell.rb->velocity.z;
    };
    const float onTheFloor = bounced({0, 3, 5});
    const float onTheCrate = bounced({30, 4, 5});
    EXPECT_NEAR(onTheFloor / onTheCrate, 0.75f, 0.01f);
}

TEST_F(MatchExplosives, ABlackHoleSwallowsGloomersAndASurvivorWalksOn) {
    Put(*gloomers[0], {0, 0, 55});
    Put(*gloomers[1], {15, 0, 40});
    // Both gloomers start 15 from the hole. The armour keeps this one alive, so it can show that a
    // bot left in the air gets back to the ground it walks on.
    gloomers[1]->ArmorBuff = true;
    SceneObject& hole = Spawn("Blackhole", {0, 0, 40});
    RunFor(5.3);
    EXPECT_TRUE(gloomers[0]->die);
    EXPECT_EQ(Player().KillCount, 10);
    EXPECT_FALSE(gloomers[1]->GetComponent<BotStateMachine>()->IsGround());

    RunFor(0.3);
    EXPECT_FALSE(IsOut(hole));
    EXPECT_TRUE(RunUntil([&] { return gloomers[1]->GetComponent<NavAgent>()->IsOnNavMesh(); }, 6));
}

TEST_F(MatchExplosives, ABlackHoleKillsAtOnceOnlyWithinSeven) {
    Put(*gloomers[0], {6.5f, 0, 40});
    Put(*gloomers[1], {-7.5f, 0, 40});
    // The fixture's extra health is taken back, so that both start with the usual 100. They stand
    // half a unit inside and outside the limit of 7, and two steps leave no time for slower damage
    // to kill.
    gloomers[0]->currentHealth = gloomers[1]->currentHealth = 100;
    Spawn("Blackhole", {0, 0, 40});
    Step(2);
    EXPECT_TRUE(gloomers[0]->die);
    EXPECT_FALSE(gloomers[1]->die);
}

TEST_F(MatchExplosives, ABlackHoleDragsAndHurtsThePlayer) {
    Spawn("Blackhole", {0, 1, 15});
    RunFor(1.2);
    // The hole takes 30 in this time and also pulls the player along z towards its place at 15.
    EXPECT_EQ(Player().currentHealth, 70);
    EXPECT_NEAR(Player().GetTransform().Position().z, 3.6f, 0.2f);
}

} // namespace
} // namespace gloomers
