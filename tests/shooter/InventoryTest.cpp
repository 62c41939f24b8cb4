/*
 * Checks what a player carries: how items arrive, are shown, replaced and dropped, how ammunition
 * is stocked, and how pickups, doors and other usable things are found and used. Carried puts the
 * inventory into one short string, so order and visibility are compared together. Things to use
 * are placed relative to the hands, which either search for them or are handed to Interact
 * directly. Several operations take effect only some frames later, so the tests step before they
 * look.
 */
#include "content/weapons/Weapons.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Pool.h"
#include "match/actors/GameLayers.h"
#include "match/data/DataManager.h"
#include "shooter/ShooterFixture.h"
#include "shooter/input/ItemInput.h"
#include "shooter/inventory/Door.h"
#include "shooter/inventory/Interactable.h"
#include "shooter/inventory/InteractablesManager.h"
#include "shooter/inventory/Pickupable.h"
#include "shooter/weapons/FirearmAttachmentsManager.h"
#include "shooter/weapons/Throwable.h"

namespace gloomers::Ferrox {
namespace {

using ::testing::ElementsAre;

Template Named(const std::string& name) {
    // The name is captured by value, because the template builds its objects after this call has
    // returned.
    return {name, [name](SceneObject& root) { root.AddComponent<Item>().Name = name; }};
}

class ShooterInventory : public ShooterFixture {
public:
    ShooterInventory() {
        // The vector is a member and already exists when this body runs. The listener can
        // therefore append to it from the first announcement on.
        inventory->buttonShootEvent.Add([this](const Inventory::Items&, bool weapon) { announced.push_back(weapon); });
    }

    /// The items in order, with a star on those that are shown.
    std::string Carried() const {
        std::string text;
        for (const Ref<Item>& item : inventory->items)
            text += item->Name + (item->GetObject().IsActiveSelf() ? "*" : "");
        return text;
    }

    template <class T>
    T& AddUsable(Vec3 fromEyes) const {
        SceneObject& object = SceneObject::Create("Usable");
        object.SetLayer(GameLayers::Weapon);
        // The offset is along the world's axes and does not turn with the view.
        object.GetTransform().SetPosition(hands.GetTransform().Position() + fromEyes);
        object.AddComponent<SphereCollider>().isTrigger = true;
        return object.AddComponent<T>();
    }

    InteractablesManager& hands = *stats->interactablesManager;
    std::vector<bool> announced;
};

TEST_F(ShooterInventory, TheLoadoutArrivesAfterAStepAndReplacesTheFirstItem) {
    inventory->AddDefaultItemOnGame(Named("A"), true);
    // The loadout is only requested here. CreateAndAddItem below, in contrast, shows its effect at
    // once.
    EXPECT_EQ(Carried(), "");
    Step(2);
    EXPECT_EQ(Carried(), "A*");
    const Ref<Item> first = inventory->items[0];

    inventory->CreateAndAddItem(Named("B"), false);
    EXPECT_EQ(Carried(), "AB*");
    inventory->AddDefaultItemOnGame(Named("C"), true);
    Step(2);
    // The first item, A, is destroyed and C goes to the end of the list, while B stays in hand.
    EXPECT_EQ(Carried(), "B*C");
    EXPECT_FALSE(first);
    // One entry for each of the three additions. The flag is not the argument passed in: A came
    // with true and is announced with false.
    EXPECT_THAT(announced, ElementsAre(false, true, true));
}

TEST_F(ShooterInventory, OnlyAGunHandedOverOrPickedUpWearsTheSelectedSkin) {
    PlayerBaseData& player = DataManager::Existing()->playerData;
    player.PlayerSelectedSkin = DataManager::Existing()->FindSkin(3);
    const Texture skin = player.PlayerSelectedSkin->Txture;
    EXPECT_EQ(Equip("Hand").skinnedMeshRenderer->material->mainTexture, skin);
    // The skin depends on the kind of item and not just on the way it was received.
    EXPECT_NE(Equip("Grenade").skinnedMeshRenderer->material->mainTexture, skin);

    auto& pickup = AddUsable<Pickupable>({0, 0, 1});
    pickup.item = Templates::Get("Weapons/Melee");
    Step();
    // Goes through the pickup path, after a step that lets the pickup start. The three steps that
    // follow let the item arrive before the newest entry is read.
    pickup.Interact(hands);
    Step(3);
    EXPECT_NE(inventory->items.back()->skinnedMeshRenderer->material->mainTexture, skin);
}

TEST_F(ShooterInventory, SwitchesReplacesAndDrops) {
    inventory->CreateAndAddItem(Named("A"), false);
    // The item to be replaced is not in the inventory, so nothing leaves and B is simply added.
    inventory->ReplaceItem(SceneObject::Create("Stranger").AddComponent<Item>(), Named("B"));
    EXPECT_EQ(Carried(), "AB*");
    EXPECT_THAT(std::vector(inventory->begin(), inventory->end()), ElementsAre("a", "b"));
    inventory->Switch("A");
    // An unknown name is logged and leaves A in hand.
    inventory->Switch("Z");
    EXPECT_EQ(Carried(), "A*B");
    EXPECT_TRUE(log.Contains("Can't find item with name of 'Z'"));
    // An index past the end is kept as it is and not clamped, which leaves both items hidden.
    inventory->Switch(5);
    EXPECT_EQ(Carried(), "AB");
    EXPECT_EQ(inventory->currentItemIndex, 5);

    int drops = 0;
    inventory->FindItem("B")->onDropped = [&] { ++drops; };
    // Both items are hidden at this point, and B still gets its callback.
    inventory->DropAllItems();
    Step();
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(inventory->GetTransform().ChildCount(), 0);
}

TEST_F(ShooterInventory, RoundsGoOnlyToAListedStock) {
    const AmmoStock stock = AmmoProfile::Fallback(1);
    // Has no effect, since the stock is not listed yet. The next call lists it and adds 1, then
    // 10, 100 and 1000 follow by stock, by data and by name, which makes 1111.
    inventory->AddAmmunition(stock, 10);
    inventory->AddAmmunition(stock);
    inventory->AddAmmunition(stock, 10);
    inventory->AddAmmunition(stock->data, 100);
    inventory->AddAmmunition("No Ammo Data", 1000);
    inventory->AddAmmunition(AmmoProfile::Fallback(0)->data, 5); // The same name, but another kind.
    EXPECT_EQ(stock->amount, 1111);

    inventory->AddAmmunition("Peas", 5);
    EXPECT_EQ(log.TakeErrors("Can't find ammo profile with the name Peas."), 1);
    // Added to 1111, this would overflow an int, so the amount stops at the largest value.
    inventory->AddAmmunition(stock, std::numeric_limits<int>::max());
    EXPECT_EQ(stock->amount, std::numeric_limits<int>::max());
}

TEST_F(ShooterInventory, APickupIsTakenOnceEachTimeThatItIsLaidOut) {
    Pool& pool = Pools::Create("Pickup");
    pool.Add({"Gun", [](SceneObject& root) { AddWeaponPickup(root, "Rifle_6_M4A1").sight = "Other"; }});
    // With two slots, the third gun has to take the place of one that is carried, and the list
    // stays at two.
    inventory->maxSlots = 2;
    for (const std::string_view expected : {"Falcon*", "FalconFalcon*", "FalconFalcon*"}) {
        SceneObject& object = *pool.Spawn("Gun");
        auto& pickup = *object.GetComponent<Pickupable>();
        pickup.ammoAmount = 7;
        Step();
        pickup.Interact(hands);
        // The second use must not hand over another gun, yet the pickup has to work again when the
        // pool next lays it out.
        pickup.Interact(hands);
        Step(5);
        EXPECT_EQ(Carried(), expected);
        // A pooled pickup goes back to its pool, unlike the one in the next test, which is
        // destroyed.
        EXPECT_FALSE(pool.IsSpawned(object));
        const Firearm& gun = *inventory->items.back().As<Firearm>();
        // The rounds and the sight set on the pickup have to reach the gun that was made from it.
        EXPECT_EQ(gun.reserve, 7);
        EXPECT_EQ(gun.attachmentsManager->sight, "Other");
    }
    EXPECT_EQ(announced.size(), 3u);
}

TEST_F(ShooterInventory, AnAmmunitionPickupAddsItsRoundsOnceAndIsDestroyed) {
    const auto& gun = dynamic_cast<Firearm&>(Equip("Rifle_1_AKM"));
    const Ref pickup = AddUsable<Pickupable>(Axis::Forward);
    EXPECT_EQ(pickup->GetInteractionName(), "Take Item - Item");
    pickup->type = PickableType::Ammo;
    pickup->ammoProfile = gun.preset->ammoType;
    EXPECT_EQ(pickup->GetInteractionName(), "Take Item 30X - Ammo");
    pickup->Interact(hands);
    pickup->Interact(hands);
    Step();
    // Only the first use counts: 30 from the pickup on top of 30 already in stock.
    EXPECT_EQ(gun.AmmoProfile->amount, 60);
    EXPECT_FALSE(pickup);
}

TEST_F(ShooterInventory, OnlyAGunThatIsNotOwnedShowsItsAdIcon) {
    // Unlocked before the pickups are built, so Gatling is owned and Lazer is not when they start.
    DataManager::Instance()->UnlockGunByCoin(DataManager::Instance()->FindGunByName("Gatling")->Id);
    for (const std::string name : {"Gatling", "Lazer"}) {
        const SceneObject& pickup = Template(name, [name](SceneObject& root) {
                                        AddWeaponPickup(root, name).AdsIcon = root.CreateChild("Icon");
                                    }).Instantiate();
        const auto manager = pickup.GetComponent<FirearmAttachmentsManager>();
        EXPECT_EQ(manager->NoAds, name == "Gatling");
        EXPECT_EQ(manager->AdsIcon->IsActiveSelf(), name == "Lazer");
    }
}

TEST_F(ShooterInventory, ANearerThingOutOfViewHidesOnlyThoseBeforeIt) {
    hands.fieldOfInteractions = 0.5f;
    auto& ahead = AddUsable<Interactable>({0, 0, 1.8f});
    EXPECT_EQ(hands.GetInteractable(), &ahead);
    // About 1.04 away and thus nearer than the first, but some 73 degrees off to the side. It
    // displaces the thing ahead without being usable itself.
    AddUsable<Interactable>({1, 0, 0.3f});
    EXPECT_FALSE(hands.GetInteractable());
    auto& later = AddUsable<Interactable>({0, 0, 1.9f});
    // Farther away than both others and still chosen, so the result depends on the order in which
    // things are found.
    EXPECT_EQ(hands.GetInteractable(), &later);
}

TEST_F(ShooterInventory, OnlyWhatReachesIntoTheHandsRangeCanBeTaken) {
    // With a radius of 0.1 the sphere ends 0.1 short of the range. The second one, centred on the
    // limit, reaches 0.1 into it.
    auto& far = AddUsable<Interactable>({0, 0, hands.range + 0.2f});
    far.GetComponent<SphereCollider>()->radius = 0.1f;
    EXPECT_FALSE(hands.GetInteractable());
    auto& near = AddUsable<Interactable>({0, 0, hands.range});
    near.GetComponent<SphereCollider>()->radius = 0.1f;
    EXPECT_EQ(hands.GetInteractable(), &near);
}

TEST_F(ShooterInventory, ADoorOpensAwayFromItsUser) {
    for (const float side : {1.0f, -1.0f}) {
        auto& door = AddUsable<Door>({side, 0, 0});
        door.pivot = door.GetObject().CreateChild("Hinge").GetTransform();
        Step();
        // The first use opens the door by a quarter turn whose sign follows the side, and the
        // second closes it again.
        for (const float angle : {90 * side, 0.0f}) {
            door.Interact(hands);
            RunFor(1);
            // Euler angles may give -90 as 270, and DeltaAngle brings both to the same value.
            EXPECT_NEAR(Math::DeltaAngle(0, door.pivot->EulerAngles().y), angle, 0.5f);
        }
        EXPECT_THROW(door.Interact(hands, nullptr), std::logic_error);
    }
}

TEST_F(ShooterInventory, AThrowableReportsWhatItLacks) {
    auto& grenade = SceneObject::Create("Grenade").AddComponent<Throwable>();
    grenade.GetObject().AddComponent<ItemInput>();
    Step();
    EXPECT_EQ(grenade.Name, "Gernade");
    EXPECT_TRUE(log.Contains("Can't find ammo profile in the inventory."));
    // Without a stock in an inventory, the grenade works with one of its own that holds five.
    EXPECT_EQ(grenade.AmmoProfile->amount, 5);
    grenade.Setup(nullptr);
    EXPECT_EQ(log.TakeErrors("Throwable is not setup due to null reference exception"), 1);
}

} // namespace
} // namespace gloomers::Ferrox
