/*
 * Buys guns, gloomers and skins through the shop's buttons and checks the price paid, the labels,
 * the reported events and what is left after a restart. OpenShop stores the gold first, then opens
 * the home screen, the shop and one tab, and the tests go on from there by item name. Gold exists
 * both as a stored amount and as the player's amount in memory, and the first test sets the two
 * apart to show which one pays. Skins sit in a carousel, so Ranger is brought into focus before it
 * is bought.
 */
#include "content/ui/Palette.h"
#include "engine/animation/Animator.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/data/SaveGameManager.h"
#include "screens/home/TabButton.h"
#include "support/FaultyDisk.h"
#include "support/HomeFixture.h"

namespace gloomers {
namespace {

constexpr Vec2 FurtherDown{0, 1};

class HomeShop : public HomeFixture {
protected:
    // The tab goes by its short name, so "Skins" taps SkinsTab.
    void OpenShop(int gold, const std::string& tab = "Guns") {
        SetGold(gold);
        OpenHome();
        Tap("ShopButton");
        Tap(tab + "Tab");
    }
};

TEST_F(HomeShop, AGunIsPaidOnceFromTheStoredGold) {
    const auto priceColor = [&] { return ui.Find("Big Bark/Amount").GetComponent<Text>()->color; };
    // One short of the price of 300.
    OpenShop(299);
    EXPECT_EQ(priceColor(), Palette::TooDear);
    // Raises just the amount in memory. The stored 299 still decides, so the purchase is refused.
    Player().Gold = 1000;
    Tap("Big Bark/Buy");
    EXPECT_FALSE(Data().playerModel.OwnsGun(1));

    SetGold(600);
    // Lets the open shop notice the new gold and recolour the price.
    Step();
    EXPECT_EQ(priceColor(), Palette::White);
    // Drops whatever the refused tap logged, so the count belongs to the paid one.
    log.Clear();
    Tap("Big Bark/Buy");
    EXPECT_EQ(log.Count("Sound: Coins"), 1);
    // 600 - 300 leaves 300; a second charge for the owned gun would leave 0.
    Tap("Big Bark/Buy");
    EXPECT_TRUE(ui.IsShown("Big Bark/Owned"));
    EXPECT_EQ(ui.TextOf("Gold"), "300");
    EXPECT_TRUE(Reported({"spend_virtual_currency", R"("value":"300")", R"("item_name":"gun1")"}));
    EXPECT_TRUE(Reported({"skin_weapon_coin_shop", R"("item_id":"1")"}));

    const auto previewed = [&] { return ui.Find("Preview/Picture").GetComponent<Image>()->sprite; };
    EXPECT_EQ(previewed(), Data().FindGun(1)->GunImg);
    // A press on another slot moves the preview along, here from gun 1 to gun 0.
    Tap("Pipsqueak/Buy");
    EXPECT_EQ(previewed(), Data().FindGun(0)->GunImg);
    Restart();
    EXPECT_TRUE(Data().playerModel.OwnsGun(1));
}

TEST_F(HomeShop, GoldEqualToThePriceBuysTheItemAndLeavesNone) {
    struct Case {
        std::string tab;
        std::string item;
        // Price and ownership are functions because they are read from the live data at different
        // moments: the price around the purchase, ownership after it.
        std::function<int()> price;
        std::function<bool()> owned;
    };
    const Case cases[] = {
        {"Guns", "Big Bark", [] { return Data().FindGun(1)->Price; }, [] { return Data().playerModel.OwnsGun(1); }},
        {"Gloomers", "Molar", [] { return Data().FindGloomer(1)->Price; },
         [] { return Data().FindGloomer(1)->Unlock; }},
        {"Skins", "Ranger", [] { return Data().FindSkin(1)->Price; }, [] { return Data().FindSkin(1)->Unlock; }},
    };
    // Each round opens the shop afresh with exactly the item's price, so a strict comparison would
    // refuse the purchase or colour the price as too dear.
    for (const Case& offer : cases) {
        SCOPED_TRACE(offer.item);
        OpenShop(offer.price(), offer.tab);
        if (offer.tab == "Skins") {
            Tap("Skins/Next");
            ui.Wait(2);
        }
        EXPECT_EQ(ui.Find(offer.item + "/Amount").GetComponent<Text>()->color, Palette::White) << "drawn as too dear";
        Tap(offer.item + "/Buy");
        EXPECT_TRUE(offer.owned());
        EXPECT_TRUE(ui.IsShown(offer.item + "/Owned"));
        EXPECT_EQ(ui.TextOf("Gold"), "0");
        EXPECT_EQ(Data().StoredGold(), 0);
        EXPECT_TRUE(Reported({"spend_virtual_currency", fmt::format(R"("value":"{}")", offer.price())}));
    }
}

TEST_F(HomeShop, EachKindOfOfferHasItsOwnSlot) {
    // Ample gold, so that the price cannot be the reason why Hornet stays locked.
    OpenShop(9999);
    EXPECT_EQ(ui.TextOf("Scatterpop/Amount"), "800");
    EXPECT_EQ(ui.TextOf("Longlegs/Amount"), "Unlock at Gold1");
    EXPECT_FALSE(ui.IsShown("Sidewinder")) << "only the wheel has it";
    Tap("Hornet/Buy");
    EXPECT_FALSE(Data().playerModel.OwnsGun(5));

    const auto animation = [&](const std::string& gun) {
        return ui.Find(gun + "/Picture").GetComponent<Animator>()->Controller();
    };
    EXPECT_FALSE(animation("Pipsqueak"));
    EXPECT_NE(animation("Woodpecker"), animation("Rattler"));
    EXPECT_EQ(ui.Find("Owl Eye/Buy").GetComponent<Image>()->sprite.Path(), "sprites/home/slot_sniper");
}

TEST_F(HomeShop, EachGunFamilyHasItsOwnSlotLook) {
    OpenShop(0);
    const std::pair<const char*, const char*> cases[] = {{"Big Bark", "plain"}, {"Scatterpop", "plain"},
                                                         {"Zipper", "plain"},   {"Woodpecker", "rifle"},
                                                         {"Owl Eye", "sniper"}, {"Fireworks", "heavy"}};
    for (const auto& [gun, look] : cases)
        EXPECT_EQ(ui.Find(std::string(gun) + "/Buy").GetComponent<Image>()->sprite.Path(),
                  std::string("sprites/home/slot_") + look)
            << gun;
}

TEST_F(HomeShop, AdsEarnAGunAndFreeGold) {
    OpenShop(0);
    // The counter is read before each ad: the first ad turns 0/2 into 1/2, and the second hands
    // over the gun.
    for (const char* counter : {"0/2", "1/2"}) {
        EXPECT_EQ(ui.TextOf("Rattler/Amount"), counter);
        TapAndWatch("Rattler/Buy", "skin_weapon_ads_shop");
    }
    EXPECT_TRUE(ui.IsShown("Rattler/Owned"));
    EXPECT_EQ(ui.TextOf("Preview/Name"), "Rifle");

    TapAndWatch("FreeGold", "btn_free_coin_ads_shop");
    EXPECT_EQ(Data().StoredGold(), 500);
}

TEST_F(HomeShop, AGloomersAdCounterSurvivesTheShopOtherUnlocksAndARestart) {
    OpenShop(600, "Gloomers");
    TapAndWatch("Drip/Buy", "skin_gloomer_ads_shop");
    EXPECT_EQ(ui.TextOf("Drip/Amount"), "1/2");
    // Buying Molar changes the gloomer data while Drip stands at 1/2, and that must not reset
    // Drip's counter.
    Tap("Molar/Buy");
    Tap("Molar/Buy");
    EXPECT_EQ(Data().StoredGold(), 300) << "an owned gloomer is not charged for again";
    EXPECT_TRUE(Reported({"skin_gloomer_coin_shop", R"("item_id":"1")"}));
    EXPECT_TRUE(ui.Find("GloomersTab").GetComponent<TabButton>()->IsSelected());
    Tap("Shop/Back");
    Tap("ShopButton");
    EXPECT_TRUE(ui.IsShown("Pipsqueak")) << "the shop opens on its guns";

    Restart();
    // Without gold, the second ad is all that can unlock Drip, which shows that the first one
    // still counts after the restart.
    OpenShop(0, "Gloomers");
    EXPECT_EQ(ui.TextOf("Drip/Amount"), "1/2");
    TapAndWatch("Drip/Buy", "skin_gloomer_ads_shop");
    EXPECT_TRUE(ui.IsShown("Drip/Owned"));
    EXPECT_EQ(SaveGameManager::Ins().LoadGBotData()->GBossWrapper.size(), 3u);
    // This item is reached by scrolling, and with no gold the press must leave it locked.
    ScrollAndTap("Gloomers/List", "Drizzle/Buy", FurtherDown);
    EXPECT_FALSE(Data().FindGloomer(10)->Unlock);
}

TEST_F(HomeShop, TheCarouselFocusesASkinAndSellsItOnce) {
    OpenShop(900, "Skins");
    const auto scaleOf = [&](const char* skin) { return ui.Find(skin).GetTransform().LocalScale().x; };
    Tap("Skins/Next");
    // Lets the carousel come to rest before the scales are read: the skin in focus has its full
    // size, its neighbour three quarters of it.
    ui.Wait(2);
    EXPECT_FLOAT_EQ(scaleOf("Ranger"), 1);
    EXPECT_FLOAT_EQ(scaleOf("Rookie"), 0.75f);

    Tap("Ranger/Buy");
    Tap("Ranger/Buy");
    Tap("Firefighter/Buy");
    // 900 - 400 for Ranger. Neither the second press nor the one on Firefighter takes more.
    EXPECT_EQ(Data().StoredGold(), 500);
    EXPECT_TRUE(ui.IsShown("Ranger/Owned"));
    EXPECT_FALSE(Data().FindSkin(2)->Unlock);
    EXPECT_TRUE(Reported({"spend_virtual_currency", R"("item_name":"human1")"}));

    Tap("Skins/Previous");
    ui.Wait(2);
    EXPECT_FLOAT_EQ(scaleOf("Rookie"), 1);
}

TEST_F(HomeShop, APurchaseThatIsNotSavedTakesNothingAndSaysSo) {
    struct Case {
        std::string tab;
        std::string item;
        std::function<bool()> owned;
    };
    const Case cases[] = {
        {"Guns", "Big Bark", [] { return Data().playerModel.OwnsGun(1); }},
        {"Gloomers", "Molar", [] { return Data().FindGloomer(1)->Unlock; }},
        {"Skins", "Ranger", [] { return Data().FindSkin(1)->Unlock; }},
    };
    for (const Case& offer : cases) {
        SCOPED_TRACE(offer.item);
        // 1000 covers each of the three prices (300, 300 and 400), so the failed save is what
        // stops the purchase.
        OpenShop(1000, offer.tab);
        if (offer.tab == "Skins") {
            Tap("Skins/Next");
            ui.Wait(2);
        }
        // Swapped in after the shop is open, so that the purchase is what meets the full disk.
        world->Provide<Disk>(std::make_shared<FaultyDisk>(0, FaultyDisk::Fault::Stop));
        Tap(offer.item + "/Buy");
        EXPECT_GE(log.TakeErrors("No space left"), 1);
        EXPECT_FALSE(offer.owned());
        EXPECT_FALSE(ui.IsShown(offer.item + "/Owned"));
        EXPECT_EQ(ui.TextOf("Gold"), "1000");
        EXPECT_EQ(ui.TextOf("SaveFailed"), "Could not save. Free some space and try again.");

        // With room again, the next change of any preference does not carry the unpaid item along.
        world->Provide<Disk>(std::make_shared<Disk>());
        Preferences::SetInt("Vibration", 0);
        // The restart reads the profile back from the disk, so a change left over in memory cannot
        // pass for a saved one, or the other way round.
        Restart();
        EXPECT_FALSE(offer.owned());
        EXPECT_EQ(Player().Gold, 1000);
    }
}

} // namespace
} // namespace gloomers
