/*
 * Drives the home screen by tapping its elements by name, then checks what it shows, saves and
 * passes on to the player's choices. Most tests store gold, plays or owned guns first and then
 * call OpenHome, which brings up the screen in that state; opening it again shows what was used up
 * and what lasts. Ads are answered through the fixture's ads object, so a test decides when a
 * reward is paid. The rating tests collect the addresses that the game asks the device to open.
 */
#include "engine/platform/Device.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "screens/home/UIHomeController.h"
#include "screens/home/offers/UIRateUs.h"
#include "support/HomeFixture.h"

namespace gloomers {
namespace {

using HomeScreen = HomeFixture;

TEST_F(HomeScreen, EveryPanelOpensAndHasAWayBack) {
    OpenHome();
    const std::tuple<const char*, const char*> ways[] = {
        {"PlayButton", "Maps/Back"},      {"ShopButton", "Shop/Back"},    {"RewardsButton", "RankTrack/Back"},
        {"RankButton", "RankTrack/Back"}, {"WheelButton", "Wheel/Close"}, {"SettingsButton", "Settings/Close"}};
    for (const auto& [there, back] : ways) {
        // The log is emptied for each panel, so the count of two below is one click on the way in
        // and one on the way back.
        log.Clear();
        Tap(there);
        EXPECT_FALSE(ui.CanTap("PlayButton")) << there;
        Tap(back);
        EXPECT_TRUE(ui.CanTap("PlayButton")) << back;
        EXPECT_EQ(log.Count("Sound: ButtonClick"), 2) << there;
    }
}

TEST_F(HomeScreen, ShowsWhatIsStoredAndWhetherTheNetworkIsThere) {
    SetGold(420);
    SetRank(110);
    // This differs from the stored 420, so the label check tells which of the two values the
    // screen reads.
    Player().Gold = 999;
    OpenHome();
    EXPECT_EQ(ui.TextOf("Gold"), "420");
    EXPECT_EQ(ui.TextOf("RankButton/Name"), "Bronze3");
    EXPECT_EQ(ui.Find("RankButton/Badge").GetComponent<Image>()->sprite.Path(), "sprites/ranks/2");
    EXPECT_TRUE(log.Contains("Sound: BG1"));

    EXPECT_FALSE(ui.IsShown("Offline"));
    Device::Current().networkReachable = false;
    Step();
    EXPECT_TRUE(ui.IsShown("Offline"));

    // Losing the focus stops the game's time, and getting it back starts it again.
    world->SetFocused(false);
    EXPECT_EQ(Time::Scale(), 0);
    world->SetFocused(true);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(HomeScreen, AReturnFromAMatchAsksForOneInterstitialAndForgetsTheGun) {
    OpenHome();
    EXPECT_EQ(ads->interstitials, 0);
    Preferences::SetInt("BackMenu", 1);
    Player().PlayerGunSelected = Data().FindGun(0);
    OpenHome();
    // The first opening uses up the BackMenu mark, so this second one must leave the count of
    // interstitials at one.
    OpenHome();
    EXPECT_EQ(ads->interstitials, 1);
    EXPECT_EQ(Player().PlayerGunSelected, nullptr);
}

TEST_F(HomeScreen, TheModeSelectorOffersDeathMatchAndMazeAndNormalForAnythingElse) {
    OpenHome();
    UIHomeController& home = *UIHomeController::Instance();
    const std::pair<int, GameMod> choices[] = {{1, GameMod::DeathMatch},
                                               {2, GameMod::Maze},
                                               {0, GameMod::Normal},
                                               {3, GameMod::Normal},
                                               {-1, GameMod::Normal}};
    for (const auto& [val, mode] : choices) {
        // None of the choices leads to Jumpscare, so a handler that left the mode alone would fail
        // on every row, those for Normal included.
        Player().PlayerModSelected = GameMod::Jumpscare;
        home.HandlerModSelector(val);
        EXPECT_EQ(Player().PlayerModSelected, mode) << val;
    }
    home.ChangeTeamHandler("Monster");
    EXPECT_EQ(Preferences::GetString("TeamPlayer"), "Monster");
}

TEST_F(HomeScreen, TheWeaponPackComesOnEveryFifthPlayUntilItsGunsAreOwned) {
    // One gun of the pack is owned beforehand. The pack still comes, since others are missing, but
    // its reward popup leaves that gun out.
    Data().UnlockGunByCoin(4);
    for (const int plays : {1, 4, 5, 6, 10}) {
        Preferences::SetInt("PlayCounter", plays);
        OpenHome();
        EXPECT_EQ(ui.IsShown("GunPack"), plays % 5 == 0) << plays;
    }
    Tap("GunPack/Close");
    EXPECT_FALSE(Data().playerModel.OwnsGun(7));

    // PlayCounter still stands at 10 from the loop, so the pack that was closed without an ad
    // comes back.
    OpenHome();
    TapAndWatch("GunPack/Take", "Popup_weapon_pack");
    EXPECT_FALSE(ui.IsShown("PackReward/Zipper")) << "it was owned before";
    EXPECT_TRUE(ui.IsShown("PackReward/Rattler"));
    Tap("PackReward/Ok");
    EXPECT_TRUE(ui.CanTap("PlayButton"));

    // The count of 10 would make the pack due again after the restart; it stays away because its
    // guns are now owned.
    Restart();
    EXPECT_TRUE(Data().playerModel.OwnsGun(7) && Data().playerModel.OwnsGun(2));
    EXPECT_FALSE(ui.IsShown("GunPack"));
}

TEST_F(HomeScreen, TheGunOfferCyclesPaysTheGunThatWasPressedAndEndsWithItsCandidates) {
    const auto offered = [&] { return ui.Find("GunOffer/Picture").GetComponent<Image>()->sprite; };
    // With 11 and 16 owned, guns 3 and 7 are left as the candidates of the offer.
    Data().UnlockGunByCoin(11);
    Data().UnlockGunByCoin(16);
    OpenHome();
    EXPECT_EQ(offered(), Data().FindGun(3)->GunImg);
    Tap("GunOffer");
    // The offer moves on from gun 3 to gun 7 while the ad is still open. The reward must go to gun
    // 3, the one shown at the tap.
    ui.Wait(6);
    EXPECT_EQ(offered(), Data().FindGun(7)->GunImg);
    ads->Watch();
    EXPECT_TRUE(Data().playerModel.OwnsGun(3));
    EXPECT_TRUE(Reported({"skin_weapon_ads_shop", R"("item_id":"3")"}));
    ui.WaitFor("GunReward/Ok");
    Tap("GunReward/Ok");

    // The remaining gun takes two ads: the first only raises its count to 1/2, the second unlocks
    // it. No candidate is left then, and the offer disappears.
    for (const char* caption : {"Rattler: 1/2 ads watched", "Rattler is yours!"}) {
        TapAndWatch("GunOffer", "Popup_newWeapon_img");
        EXPECT_EQ(ui.TextOf("GunReward/Caption"), caption);
        Tap("GunReward/Ok");
    }
    EXPECT_FALSE(ui.IsShown("GunOffer"));
}

TEST_F(HomeScreen, TheGunOfferShowsEachGunForSixSeconds) {
    const auto offered = [&] { return ui.Find("GunOffer/Picture").GetComponent<Image>()->sprite; };
    OpenHome();
    const Sprite first = offered();
    // Opening the screen may already have used part of the first gun's time, so the measurement
    // starts at the first change. The second gun must still be there after 5.9 seconds and be gone
    // after 6.1.
    ASSERT_TRUE(RunUntil([&] { return offered() != first; }));
    const Sprite second = offered();
    RunFor(5.9);
    EXPECT_EQ(offered(), second);
    RunFor(0.2);
    EXPECT_NE(offered(), second);
}

class HomeRateUs : public HomeFixture {
protected:
    HomeRateUs() {
        Device::Current().urlRequested.Add([this](const std::string& address) { opened.push_back(address); });
    }

    // The popup comes with the tap on Play, over the maps page, so the count has to be stored and
    // the home screen opened before that tap.
    bool IsOfferedAfter(int plays) {
        Preferences::SetInt("PlayCounter", plays);
        OpenHome();
        Tap("PlayButton");
        return ui.IsShown("RateUs");
    }

    int LitStars() {
        // A star counts as lit when its picture is exactly this path.
        return static_cast<int>(std::ranges::count(ui.Find("Stars").GetComponentsInChildren<Image>(), "sprites/ui/star",
                                                   [](const auto& star) { return star->sprite.Path(); }));
    }

    std::vector<std::string> opened;
};

TEST_F(HomeRateUs, ComesOnEvenPlaysUntilItIsAnswered) {
    EXPECT_FALSE(IsOfferedAfter(3));
    ASSERT_TRUE(IsOfferedAfter(2));
    Tap("RateUs/Rate");
    EXPECT_THAT(opened, testing::ElementsAre(testing::HasSubstr("org.gloomers.game")));
    EXPECT_TRUE(ui.Shows("Thank you"));
    Tap("RateUs/Ok");
    EXPECT_TRUE(ui.CanTap("Maps/Play"));

    ASSERT_TRUE(IsOfferedAfter(4)) << "the store button is no answer";
    // Later does count as an answer: 6 is even too, yet the popup does not come again.
    Tap("RateUs/Later");
    EXPECT_TRUE(ui.CanTap("Maps/Play"));
    EXPECT_FALSE(IsOfferedAfter(6));
}

TEST_F(HomeRateUs, GivesWayToTheShopHandOnceTheGoldIsThere) {
    Data().playerModel.shopTutorial = false;
    // One gold short of 1000 the popup still comes; the last coin takes it away on the next frame.
    SetGold(999);
    ASSERT_TRUE(IsOfferedAfter(2));
    SetGold(1000);
    Step();
    EXPECT_FALSE(ui.IsShown("RateUs"));
}

TEST_F(HomeRateUs, OnlyFourStarsOrMoreOpenTheStore) {
    ASSERT_TRUE(IsOfferedAfter(2));
    // Four stars are lit before any tap. Three then store the rating without opening anything,
    // while four open the store.
    EXPECT_EQ(LitStars(), 4);
    Tap("Star3");
    EXPECT_EQ(LitStars(), 3);
    EXPECT_EQ(opened.size(), 0u);
    EXPECT_EQ(Preferences::GetInt("Rated"), 1);
    Tap("Star4");
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(HomeRateUs, TheReviewFlowEndsOnTheStorePageWithOrWithoutADialog) {
    ASSERT_TRUE(IsOfferedAfter(2));
    UIRateUs& popup = *UIHomeController::Instance()->rateUs;
    // Without a _playReviewInfo the call goes straight to the store page.
    popup.LaunchReview();
    EXPECT_EQ(opened.size(), 1u);

    // With one set, the page opens as well, and the info is cleared, so each serves a single
    // launch of the review.
    popup._playReviewInfo = services::ReviewInfo{"once"};
    popup.LaunchReview();
    EXPECT_EQ(opened.size(), 2u) << "the local store has no dialog, and says so";
    EXPECT_FALSE(popup._playReviewInfo);
}

} // namespace
} // namespace gloomers
