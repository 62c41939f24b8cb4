/*
 * Plays short matches in a fixture arena and checks what happens when a character meets a gun,
 * armour, ammunition or a jetpack, and when an emptied spot is due for a refill. Tests fill in the
 * arena first, start the match, then lay pickups, advance simulated time and read the player's
 * gun, the HUD or the ads offered. A pickup that costs an ad has two stages, the offer on touch
 * and the grant after Watch, so such tests check the state on both sides of that call.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "match/actors/PickUpItem.h"
#include "match/driver/MatchPools.h"
#include "match/props/PickUpRotate.h"
#include "match/spawn/SpawnController.h"
#include "shooter/inventory/Inventory.h"
#include "shooter/weapons/Firearm.h"
#include "shooter/weapons/FirearmAttachmentsManager.h"
#include "support/MatchFixture.h"

#include <set>

namespace gloomers {
namespace {

using ::testing::ElementsAre;

class MatchPickups : public MatchFixture {
public:
    // The constructor runs before a test's body, so a test can still change the arena before it
    // calls Begin.
    MatchPickups() { arena.monsters = 1; }

    // Some tests call this again to change the mode, and then fetch the gun, player or spawner
    // afresh instead of keeping references from the earlier match.
    void Begin(GameMod mode, const std::string& team = "Human") {
        StartArena(mode, team);
        SkipOpening();
        HoldBots();
    }

    /// Lays a pickup against the player's front, and lets the two meet.
    SceneObject& Touch(const std::string& pickup) {
        // The offset follows a fixed axis and not the player's current facing, so the pickup is in
        // front only while the player looks that way. A taken pickup is switched off and not
        // destroyed, which is why callers can ask the returned object whether it is still active.
        SceneObject& object = Lay(pickup, Math::Flat(Player().GetTransform().Position()) + Axis::Forward * 1.2f);
        RunFor(0.2);
        return object;
    }

    // New items go to the end of the inventory, so this is the gun gained last. The inventory must
    // not be empty.
    static Ferrox::Firearm& Gun() { return *Player().playerInvent->items.back().As<Ferrox::Firearm>(); }

    // Ordinary and heavy guns carry different tags, so the two searches are joined, with the heavy
    // ones at the end.
    static std::vector<Ref<SceneObject>> LyingGuns() {
        auto guns = FindObjectsWithTag("Weapon");
        std::ranges::copy(FindObjectsWithTag("HeavyWeapon"), std::back_inserter(guns));
        return guns;
    }
};

TEST_F(MatchPickups, AnOrdinaryGunIsFreeAndAHeavyOneCostsAnAd) {
    Begin(GameMod::Normal);
    EXPECT_FALSE(Touch("Rifle_1_AKM").IsActiveSelf());
    EXPECT_EQ(Gun().ItmType, ItemType::Rifle_1_AKM);
    EXPECT_EQ(Player().Damage, Data().FindGunByName("Rifle_1_AKM")->Damage);

    SceneObject& gatling = Touch("Gatling");
    EXPECT_THAT(ads->offers, ElementsAre("pickup_weapon_ads_ingame"));
    EXPECT_EQ(Gun().ItmType, ItemType::Rifle_1_AKM);
    // The gun changes hands within the 0.2 seconds run after the ad, whereas armour and jetpacks
    // are checked straight after Watch.
    ads->Watch();
    RunFor(0.2);
    EXPECT_EQ(Gun().ItmType, ItemType::Gatling);
    EXPECT_EQ(Player().Damage, Data().FindGunByName("Gatling")->Damage);
    EXPECT_FALSE(gatling.IsActiveSelf());
}

TEST_F(MatchPickups, APickedUpGunWearsTheChosenSkin) {
    Data().playerData.PlayerSelectedSkin = Data().FindSkin(3);
    Begin(GameMod::Normal);
    Touch("Rifle_1_AKM");
    // If the rifle was not taken, Gun() is some other gun and the texture check below would mean
    // nothing.
    ASSERT_EQ(Gun().ItmType, ItemType::Rifle_1_AKM);
    EXPECT_EQ(Gun().skinnedMeshRenderer->material->mainTexture, Data().FindSkin(3)->Txture);
}

// Between the offer and the end of the ad the pickup goes back to its pool and is laid again 40
// units away. The reward must not be given for an object that has meanwhile become a different
// pickup.
TEST_F(MatchPickups, WhatIsGoneWhenItsAdEndsIsNotTaken) {
    Begin(GameMod::Normal);
    for (const std::string name : {"Gatling", "Shield"}) {
        SceneObject& pickup = Touch(name);
        MatchPools::Return("Pickup", pickup);
        // The pool has to hand out the very same object, or the reuse that this test is about
        // would not happen.
        ASSERT_EQ(&Lay(name, {40, 0, 0}), &pickup);
        ads->Watch();
        RunFor(0.2);
        EXPECT_TRUE(pickup.IsActiveSelf()) << name;
    }
    EXPECT_NE(Gun().ItmType, ItemType::Gatling);
    EXPECT_FALSE(Player().ArmorBuff);
}

TEST_F(MatchPickups, ArmourCostsThePlayerAnAdAndIsFreeForABotForFifteenSeconds) {
    arena.humans = 1;
    Begin(GameMod::Normal);
    Touch("Shield");
    EXPECT_THAT(ads->offers, ElementsAre("pickup_shield_ingame"));
    EXPECT_FALSE(Player().ArmorBuff);
    ads->Watch();
    EXPECT_TRUE(Player().ArmorBuff);

    const auto human = Humans()[0];
    Put(*human, {20, 0, 0});
    Lay("Shield", {20, 0, 0});
    RunFor(10);
    Lay("Shield", {20, 0, 0});
    // This is 24 seconds after the first shield but 14 after the second, so armour that still
    // holds shows that the second pickup restarted the fifteen seconds. After another 1.5 seconds,
    // 15.5 have passed since the second and it must be gone.
    RunFor(14);
    EXPECT_TRUE(human->ArmorBuff);
    RunFor(1.5);
    EXPECT_FALSE(human->ArmorBuff);

    // A heavy gun disappears at the bot's touch, yet the bot ends up with no weapon in its hand.
    SceneObject& heavy = Lay("Gatling", {20, 0, 0});
    Step(3);
    EXPECT_FALSE(heavy.IsActiveSelf());
    EXPECT_FALSE(human->hand->HasWeapon);
}

TEST_F(MatchPickups, AmmunitionGoesToTheGunAndIsLeftByEmptyHands) {
    Begin(GameMod::Normal);
    const int stock = Gun().AmmoProfile->amount;
    EXPECT_FALSE(Touch("Bullet").IsActiveSelf());
    EXPECT_EQ(Hud().BonusAmmo->text, "Ammos +12");
    Player().AddBulletRewards();
    // The box gave 12 rounds and the reward gives 12 more, hence 24.
    EXPECT_EQ(Gun().AmmoProfile->amount, stock + 24);
    // The note must still show 0.2 seconds after the reward and be gone by 0.4.
    RunFor(0.2);
    EXPECT_TRUE(Hud().BonusAmmo->GetObject().IsActiveSelf());
    RunFor(0.2);
    EXPECT_FALSE(Hud().BonusAmmo->GetObject().IsActiveSelf());

    // A rifle's box holds 30.
    Touch("Rifle_1_AKM");
    const int rifleStock = Gun().AmmoProfile->amount;
    Touch("Bullet");
    EXPECT_EQ(Hud().BonusAmmo->text, "Ammos +30");
    EXPECT_EQ(Gun().AmmoProfile->amount, rifleStock + 30);

    // In the infinite maze the reward doubles the stock.
    Begin(GameMod::InfinityMaze);
    const int endless = Gun().AmmoProfile->amount;
    // Twice nothing is nothing, so an empty stock would let the doubling check pass without
    // proving it.
    ASSERT_GT(endless, 0);
    Player().AddBulletRewards();
    EXPECT_EQ(Gun().AmmoProfile->amount, 2 * endless);

    Begin(GameMod::Jumpscare);
    EXPECT_TRUE(Touch("Bullet").IsActiveSelf());
}

TEST_F(MatchPickups, AJetpackCostsAnAdOnlyInTheMazeAndNeverFitsAGloomer) {
    Begin(GameMod::Normal);
    Touch("JetPack");
    EXPECT_TRUE(Player().HasJetPack);

    arena.humans = 1;
    Begin(GameMod::Normal, "Monster");
    EXPECT_TRUE(Touch("JetPack").IsActiveSelf());

    Begin(GameMod::Maze);
    Touch("JetPack");
    EXPECT_THAT(ads->offers, ElementsAre("pickup_jetpack_ingame"));
    EXPECT_FALSE(Player().HasJetPack);
    ads->Watch();
    EXPECT_TRUE(Player().HasJetPack);
}

TEST_F(MatchPickups, EveryEmptiedSpotIsRefilledAndSurvivalLaysOnlyFreeGunsAndNoPistols) {
    arena.waves = {{1, 1}, 0};
    for (int i = 0; i < 30; ++i)
        arena.gunSpots.push_back({{3.0f * static_cast<float>(i), 0, -20}});
    frameTime = 0.05;
    Begin(GameMod::Survival);
    // One gun stays where it is as a control: the refill must neither move it nor lay a second one
    // on its spot.
    const Ref<SceneObject> untouched = LyingGuns().back();
    const Vec3 itsSpot = untouched->GetTransform().Position();
    for (const auto& gun : LyingGuns())
        if (gun != untouched)
            MatchPools::Return("Pickup", *gun);
    RunFor(10.2);

    // The spots lie 3 units apart along x, from 0 to 87, so 30 different values mean that each
    // spot is filled, and 30 guns in total mean that no spot holds two.
    std::set<float> filled;
    for (const auto& gun : LyingGuns()) {
        filled.insert(gun->GetTransform().Position().x);
        EXPECT_THAT(gun->Name(), ::testing::Not(::testing::StartsWith("Pistol")));
        EXPECT_TRUE(gun->GetComponent<Ferrox::FirearmAttachmentsManager>()->NoAds);
    }
    EXPECT_EQ(filled.size(), 30u);
    EXPECT_EQ(LyingGuns().size(), 30u);
    EXPECT_EQ(untouched->GetTransform().Position(), itsSpot);
}

TEST_F(MatchPickups, EachKindOfSpotIsRefilledAtThePaceOfItsMode) {
    const Vec3 gunSpot{0, 0, -20}, buffSpot{6, 0, -20}, jetPackSpot{12, 0, -20};
    arena.gunSpots = {{gunSpot}};
    arena.buffSpots = {{buffSpot}};
    arena.jetPackSpots = {{jetPackSpot}};
    frameTime = 0.05;
    struct Pace {
        GameMod mode;
        Vec3 spot;
        float seconds;
    };
    const Pace paces[] = {
        {GameMod::Normal, gunSpot, 10}, {GameMod::Normal, buffSpot, 10},  {GameMod::Normal, jetPackSpot, 10},
        {GameMod::Maze, gunSpot, 30},   {GameMod::Maze, jetPackSpot, 30},
    };
    for (const auto& [mode, spot, seconds] : paces) {
        // A spot may hold an ordinary gun, a heavy gun or an item, so three tags are searched. The
        // tolerance of 0.5 is far below the 6 units between spots. An empty Ref means that nothing
        // lies there.
        const auto lyingThere = [spot] {
            for (const std::string tag : {"Weapon", "HeavyWeapon", "Item"})
                for (const auto& pickup : FindObjectsWithTag(tag))
                    if (glm::distance(Math::Flat(pickup->GetTransform().Position()), spot) < 0.5f)
                        return pickup;
            return Ref<SceneObject>();
        };
        Begin(mode);
        SpawnController& spawner = *Game().spawnController;
        // With the timers at zero, the next step must leave a pickup on the spot, and the wait for
        // its replacement is measured from there.
        spawner.spawnGunSec = spawner.spawnShieldSec = spawner.spawnJPSec = 0;
        Step();
        const auto taken = lyingThere();
        ASSERT_TRUE(taken);
        MatchPools::Return("Pickup", *taken);

        // The spot is checked 0.2 seconds before and after the expected moment: for a pace of 10
        // seconds it must be empty at 9.8 and filled at 10.2.
        RunFor(seconds - 0.2f);
        EXPECT_FALSE(lyingThere()) << static_cast<int>(mode) << " " << spot.x;
        RunFor(0.4);
        EXPECT_TRUE(lyingThere()) << static_cast<int>(mode) << " " << spot.x;
    }
}

TEST_F(MatchPickups, TheMazeLaysOnlyArmourAndPickupsTurnOnTheirSpot) {
    for (int i = 0; i < 8; ++i)
        arena.buffSpots.push_back({{3.0f * static_cast<float>(i), 0, -20}});
    StartArena(GameMod::Maze);
    const auto buffs = FindObjectsWithTag("Item");
    ASSERT_EQ(buffs.size(), 8u);
    for (const auto& buff : buffs)
        EXPECT_EQ(buff->Name(), "Shield");

    // The model is held by reference and its facing is copied, so the same model is compared with
    // itself half a second earlier.
    const Transform& model = *buffs[0]->GetComponentInChildren<PickUpRotate>()->item;
    const Vec3 facing = model.Forward();
    RunFor(0.5);
    EXPECT_GT(Math::Angle(facing, model.Forward()), 10);
}

} // namespace
} // namespace gloomers
