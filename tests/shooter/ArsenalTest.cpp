/*
 * Fires, reloads and throws the weapons in a running match, and checks the rounds, damage, notices
 * and pictures that result. Start sets up the match, Equip puts a weapon in the player's hands and
 * PlaceTarget stands the gloomer in front; they are called in that order, as each works on what
 * the one before has set up. The table of starting stocks gives the expected rounds for the guns.
 * The last test needs no match and reads gun descriptions straight from text.
 */
#include "content/weapons/GunDefinition.h"
#include "engine/core/JsonNode.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Find.h"
#include "engine/scene/Time.h"
#include "match/actors/GameLayers.h"
#include "match/weapons/GrenadeControl.h"
#include "shooter/inventory/Inventory.h"
#include "shooter/weapons/Firearm.h"
#include "shooter/weapons/FirearmAttachmentsManager.h"
#include "shooter/weapons/Throwable.h"
#include "shooter/weapons/attachments/Attachment.h"
#include "support/MatchFixture.h"
#include "support/Pictures.h"

#include <map>
#include <set>

namespace gloomers::Ferrox {
namespace {

/// A match with one tough gloomer, which stands still in the line of fire.
class ShooterArsenal : public MatchFixture {
public:
    void Start(GameMod mode = GameMod::Normal) {
        // The arena's settings go before StartArena, which builds the match; the player and the
        // gloomer must exist before the lines after it use them.
        arena.humans = 1;
        arena.monsters = 1;
        arena.timeLimit = 900;
        StartArena(mode);
        SkipOpening();
        HoldBots();
        Player().ArmorBuff = true;
        Hud().currentCd = 900;
    }

    // Adds the weapon, waits half a second and takes it from the first slot, so on a second call
    // the new weapon must have taken the old one's place there. T has to fit the item: Firearm for
    // guns, Throwable for the grenade.
    template <class T = Firearm>
    T& Equip(const std::string& name) {
        Player().playerInvent->AddDefaultItemOnGame(Templates::Get("Weapons/" + name), false);
        RunFor(0.5);
        return *Player().playerInvent->items.at(0).As<T>();
    }

    CharacterStats& PlaceTarget() {
        CharacterStats& target = *Gloomers().at(0);
        // A million health keeps the target alive under every gun, so a hit shows as a loss of
        // health. A test that needs a kill lowers it after this call.
        target.currentHealth = target.maxHealth = 1e6f;
        Put(target, {0, 0, 10});
        LookAt({0, 1.8f, 10});
        Step(2);
        return target;
    }
};

/// The rounds in stock that each gun starts a match with: in every mode but the infinite maze, and in the maze.
struct StartingStock {
    int usual;
    // Four times the usual stock, such as 12 and 48 for the pistols, but for Bazooka_RRG with 5
    // and 16 and Grenade_Launcher with 8 and 16.
    int maze;
};
// Built on first use and kept, so the reference stays valid for the whole run.
const std::map<std::string, StartingStock>& StartingStocks() {
    static const std::map<std::string, StartingStock> stocks{
        {"Bazooka_RRG", {5, 16}},       {"Blackhole", {1, 4}},        {"Gatling", {100, 400}},
        {"Grenade_Launcher", {8, 16}},  {"Lazer", {20, 80}},          {"Pistol_1_DesertEagle", {12, 48}},
        {"Pistol_2_Glock18", {12, 48}}, {"Rifle_1_AKM", {30, 120}},   {"Rifle_2_AKR", {30, 120}},
        {"Rifle_3_AR15", {30, 120}},    {"Rifle_4_ARS", {30, 120}},   {"Rifle_5_AR", {30, 120}},
        {"Rifle_6_M4A1", {30, 120}},    {"Rocket_Launcher", {4, 16}}, {"SMG_1_MP5", {30, 120}},
        {"Shotgun_1_AR", {7, 28}},      {"Smg_2_UZI1", {30, 120}},    {"Smg_3_UZI2", {30, 120}},
        {"Sniper_1_AWM", {7, 28}},
    };
    return stocks;
}

class ShooterEveryGun : public ShooterArsenal, public ::testing::WithParamInterface<std::string> {};

// Called while the tests are being registered, before any fixture exists, so it can't rely on a
// running match. The bare hand is dropped because it has no row among the stocks.
std::vector<std::string> GunNames() {
    std::vector<std::string> names = GunDefinition::Names();
    std::erase(names, "Hand");
    return names;
}

TEST_P(ShooterEveryGun, FiresHitsRunsDryAndReloads) {
    Start();
    Firearm& gun = Equip(GetParam());
    // A gun without a row makes at() throw, so each new gun needs one in the table.
    const int stock = StartingStocks().at(GetParam()).usual;
    // The gun comes with a full magazine, and the stock is counted apart from it.
    EXPECT_EQ(gun.reserve, gun.magazineCapacity);
    EXPECT_EQ(ui.TextOf("Rounds/Magazine"), std::to_string(gun.reserve));
    EXPECT_EQ(ui.TextOf("Rounds/Stock"), std::to_string(stock));
    EXPECT_EQ(gun.preset->Name, Data().FindGunByName(GetParam())->ShopName);

    CharacterStats& target = PlaceTarget();
    Player().Damage = gun.attachmentsManager->DamageDefault;
    ui.Tap("Fire");
    // Allows up to three seconds because some guns fire projectiles that take time to arrive.
    EXPECT_TRUE(RunUntil([&] { return target.currentHealth < target.maxHealth; }, 3)) << "the shot misses";

    // Short repeated pulls empty single-shot and automatic guns alike. The cap of 300 makes a gun
    // that does not run dry fail at the next line instead of looping for ever.
    for (int pulls = 0; pulls < 300 && !gun.IsReloading; ++pulls)
        ui.Hold("Fire", 0.1f);
    ASSERT_TRUE(gun.IsReloading);
    EXPECT_EQ(gun.reserve, 0);
    EXPECT_TRUE(Hud().ReloadTxt->IsActiveSelf());
    RunFor(Firearm::ReloadSeconds);
    // The reload takes what fits or what is left: a stock of 5 and a magazine of 8 would give 5
    // rounds and leave a stock of 0.
    EXPECT_EQ(gun.reserve, std::min(stock, gun.magazineCapacity));
    EXPECT_EQ(gun.AmmoProfile->amount, stock - gun.reserve);
    EXPECT_FALSE(Hud().ReloadTxt->IsActiveSelf());
}

// The gun's name becomes the test's name, so it may hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shooter, ShooterEveryGun, ::testing::ValuesIn(GunNames()),
                         [](const auto& gun) { return gun.param; });

TEST_F(ShooterArsenal, EachGunStartsWithTheStockOfItsKindAndFourTimesThatInTheMazeButForTwo) {
    // The loop below walks the table, so a gun without a row would go unnoticed but for this
    // count.
    EXPECT_EQ(StartingStocks().size(), GunNames().size());
    for (const GameMod mode : {GameMod::Normal, GameMod::InfinityMaze}) {
        Start(mode);
        for (const auto& [name, stock] : StartingStocks()) {
            SCOPED_TRACE(name);
            const int expected = mode == GameMod::InfinityMaze ? stock.maze : stock.usual;
            Firearm& gun = Equip(name);
            EXPECT_EQ(gun.AmmoProfile->amount, expected);
            EXPECT_EQ(ui.TextOf("Rounds/Stock"), std::to_string(expected));
        }
    }
}

TEST_F(ShooterArsenal, EveryGunIsDrawnInTheHandAndAimsAlongItsSights) {
    Screen::Current().SetResolution(480, 270);
    Start();
    const Camera& camera = *Game().plCam;
    // Holds addresses, so two guns that shared one stock would count once and make the total at
    // the end too small.
    std::set<const AmmoProfile*> stocks;
    for (const std::string& name : GunNames()) {
        SCOPED_TRACE(name);
        Firearm& gun = Equip(name);
        stocks.insert(gun.AmmoProfile.get());
        // The picture is taken with the model and again without it. They must differ in more than
        // 480 * 270 / 100 = 1296 pixels, which shows that the gun is really drawn.
        const Bitmap held = Pictures::Save("gun-" + name);
        SceneObject& model = gun.GetTransform().FindDeep("Rig")->Find(name)->GetObject();
        model.SetActive(false);
        EXPECT_GT(Pictures::CountDifferences(held, Pictures::Take()), 480 * 270 / 100);
        // Must be back before the aim is measured, since the sight may be part of this model.
        model.SetActive(true);

        ui.Tap("Aim");
        RunFor(1.5);
        // A fitted sight goes before the one on the gun's own model.
        const auto fitted = gun.GetComponentInChildren<AttachmentSight>();
        const Vec3 sight = (fitted ? fitted->GetTransform() : model.GetTransform()).FindDeep("Sight")->Position();
        // Viewport coordinates run from 0 to 1, so the middle of the view is 0.5 on both axes, and
        // the sight may be off by 0.03 of the view.
        EXPECT_LT(glm::distance(Vec2(camera.WorldToViewportPoint(sight)), Vec2{0.5f}), 0.03f);
    }
    EXPECT_EQ(stocks.size(), GunNames().size()) << "each has ammunition of its own";
}

TEST_F(ShooterArsenal, AHitscanShotDealsThePresetsDamageAndStopsAtWalls) {
    Start();
    Firearm& gun = Equip("Pistol_2_Glock18");
    CharacterStats& target = PlaceTarget();
    // Enough for two hits: with a damage of 20 the target has 40, stands at 20 after the first
    // shot and dies of the second.
    target.currentHealth = gun.preset->damage * 2;
    ui.Tap("Fire");
    EXPECT_EQ(target.currentHealth, gun.preset->damage);

    SceneObject& wall = SceneObject::Create("Wall");
    wall.SetLayer(GameLayers::Environment);
    // Halfway to the target, which stands at 10.
    wall.GetTransform().SetPosition({0, 0, 5});
    wall.AddComponent<BoxCollider>().size = {10, 10, 1};
    RunFor(0.5);
    ui.Tap("Fire");
    // One hit is all the target has left, so a shot that came through the wall would have killed
    // it.
    EXPECT_FALSE(target.die);

    // The same shot kills once the wall is gone, which proves that the wall, and not a bad aim,
    // stopped the one before.
    Destroy(wall);
    RunFor(0.5);
    ui.Tap("Fire");
    EXPECT_TRUE(target.die);
    EXPECT_GT(Player().KillCount, 0);
}

TEST_F(ShooterArsenal, ACancelledReloadHidesItsNotice) {
    Start();
    Firearm& gun = Equip("Rifle_1_AKM");
    // Emptied by hand so that the next pull starts a reload.
    gun.reserve = 0;
    ui.Hold("Fire", 0.2f);
    ASSERT_TRUE(Hud().ReloadTxt->IsActiveSelf());
    Player().OnThrowBomb();
    EXPECT_FALSE(Hud().ReloadTxt->IsActiveSelf());
    // Gives a reload that was hidden but not stopped the time to fill the magazine, which must
    // stay empty.
    RunFor(4);
    EXPECT_EQ(gun.reserve, 0);
}

TEST_F(ShooterArsenal, APausedMatchStopsTheGunAndTheBody) {
    Start();
    Firearm& gun = Equip("Gatling");
    // The finger stays down, so the trigger is still held when the match is paused.
    ui.Press("Fire");
    Game().GamePause = true;
    // Read with no frame in between, so a single round fired during the pause shows. The half
    // second of dragging below gives the gun time to fire it.
    const int rounds = gun.reserve;
    const Vec3 position = Player().GetTransform().Position();
    ui.Tap("Aim");
    ui.Drag("MoveStick", {0, 100}, 0.5f);
    EXPECT_EQ(gun.reserve, rounds);
    EXPECT_FALSE(gun.IsAiming());
    EXPECT_TRUE(Near(Player().GetTransform().Position(), position));
}

TEST_F(ShooterArsenal, TheHandsWearTheSkinAndHoldACrowbarOnlyInTheInfiniteMaze) {
    // Chosen before the match starts, so that the hands are dressed in it from the beginning.
    Data().playerData.PlayerSelectedSkin = Data().FindSkin(3);
    for (const GameMod mode : {GameMod::Normal, GameMod::InfinityMaze}) {
        Start(mode);
        Firearm& hand = Equip("Hand");
        EXPECT_EQ(hand.skinnedMeshRenderer->material->mainTexture, Data().FindSkin(3)->Txture);
        EXPECT_EQ(hand.attachmentsManager->Crowbar->IsActiveSelf(), mode == GameMod::InfinityMaze);
    }
}

TEST_F(ShooterArsenal, AGrenadeIsThrownOnReleaseWithTheForceOfItsCharge) {
    Start();
    auto& grenade = Equip<Throwable>("Grenade");
    float lift = 0;
    // Holds the trigger for the given time, or until the grenade goes by itself, then releases and
    // returns the velocity of the newest grenade. A throw is recognised by the stock going down;
    // if that does not happen within 0.3 s of the release, the result is zero.
    const auto thrown = [&](float heldSeconds) {
        const int before = grenade.AmmoProfile->amount;
        const int finger = ui.Press("Fire");
        const auto isThrown = [&] { return grenade.AmmoProfile->amount < before; };
        (void)RunUntil(isThrown, heldSeconds);
        ui.Release(finger);
        const Vec3 velocity =
            RunUntil(isThrown, 0.3) ? FindObjectsOfType<GrenadeControl>().back()->rb->velocity : Vec3{0};
        // The throw goes along the hand, lifted by a tenth of its force.
        const Transform& hand = grenade.GetTransform();
        // The vertical speed to expect from the hand's pose: with a level hand and a speed of 15
        // it is 0.1 * 15 = 1.5. Each call overwrites it, so it belongs to the latest throw.
        lift = (hand.Forward().y + 0.1f * hand.Up().y) * glm::length(velocity);
        // Lets the grenade land and name what it hit before the next is thrown.
        RunFor(4);
        return velocity;
    };
    EXPECT_NEAR(thrown(0).z, grenade.throwForceMin, 0.6f);
    // Half a second gives the middle of the range: between 10 and 20 it would be 15.
    EXPECT_NEAR(thrown(0.5f).z, (grenade.throwForceMin + grenade.throwForceMax) / 2, 0.6f);
    // Sixty seconds is just an upper bound, as the wait ends once the grenade has gone.
    const Vec3 full = thrown(60);
    EXPECT_NEAR(full.z, grenade.throwForceMax, 0.6f) << "after three seconds it goes by itself";
    EXPECT_NEAR(full.y, lift, 0.3f);
    // Three throws have left two, so the match began with five.
    EXPECT_EQ(grenade.AmmoProfile->amount, 2);

    grenade.AmmoProfile->amount = 0;
    EXPECT_EQ(thrown(0.5f), Vec3{0});
    // Three and not four, since the last attempt had no grenade to throw.
    EXPECT_EQ(log.TakeErrors("Name: Floor"), 3) << "each grenade names what it hit";
}

TEST_F(ShooterArsenal, AFaultyGunFileNamesTheField) {
    // Puts the preset into an otherwise valid gun file and returns the error's message, or an
    // empty string if the file is accepted. The doubled braces are literal ones for fmt.
    const auto errorOf = [](std::string_view preset) -> std::string {
        const std::string text = fmt::format(
            R"({{"ItemType": "LongGun", "GenWeapon": "LongGun", "Weapon_Main_Type": "Rifle", "view": {{}}, "preset": {}}})",
            preset);
        try {
            GunDefinition::Read("New", JsonNode::Parse(text, "New.json"));
        } catch (const AssetError& error) {
            return error.what();
        }
        return "";
    };
    using ::testing::HasSubstr;
    // The smallest preset that is accepted. The faulty ones further down lack the ammunition type
    // as well, so they also require that the faulty field is the one reported.
    EXPECT_EQ(errorOf(R"({"Name": "New", "ammoType": "Peas"})"), "");
    EXPECT_THAT(errorOf(R"({"Name": "New"})"), HasSubstr("ammoType"));
    // Differs from the real field in one capital, so unknown names must be refused and not
    // skipped.
    EXPECT_THAT(errorOf(R"({"firerate": 9})"), HasSubstr("New.json: preset.firerate"));
    EXPECT_THAT(errorOf(R"({"fireRate": 0})"), HasSubstr("preset.fireRate"));
    EXPECT_THAT(errorOf(R"({"fireMode": "Burst"})"), HasSubstr("preset.fireMode"));
    EXPECT_THAT(errorOf(R"({"casing": "Weapons/Nothing"})"), HasSubstr("preset.casing"));
}

} // namespace
} // namespace gloomers::Ferrox
