/*
 * Spins the prize wheel by ad and by gold and checks the prize, the price and the moment at which
 * each is stored. AimAt turns the disc so that the next spin ends on a chosen slot, which fixes
 * the outcome. SpinByAd builds on it and returns once the prize is up. The gold price rises with a
 * saved count of presses, and the payment is stored together with the prize, so gold in memory and
 * stored gold differ during a paid spin.
 */
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screens/home/SpinController.h"
#include "support/HomeFixture.h"

namespace gloomers {
namespace {

constexpr int RankSlot = 2;
constexpr int JackpotSlot = 4;

class HomeWheel : public HomeFixture {
protected:
    // Quits first, so that a spin still running at the end of a test can log its slot before those
    // lines are taken.
    ~HomeWheel() override {
        Quit();
        log.TakeErrors("Wheel stopped on slot: ");
    }

    void OpenWheel(int gold) {
        SetGold(gold);
        OpenHome();
        Tap("WheelButton");
    }

    /// Sets the wheel so that the next spin, of about 992 degrees, ends in the middle of that slot.
    void AimAt(int slot) {
        // Each slot spans 45 degrees. For slot 2 the disc starts at 90 + 22.5 - 992 = -879.5, and
        // the spin carries it to 112.5, the middle of 90 to 135.
        ui.Find("Disc").GetTransform().SetLocalEulerAngles({0, 0, static_cast<float>(slot) * 45 + 22.5f - 992});
    }

    void SpinByAd(int slot) {
        ui.WaitFor("SpinAd");
        AimAt(slot);
        TapAndWatch("SpinAd", "btn_watchads_freespin");
        ASSERT_TRUE(RunUntil([&] { return ui.IsShown("Prize"); }));
    }
};

TEST_F(HomeWheel, EachSlotPaysThePrizeUnderThePointer) {
    OpenWheel(0);
    for (int slot = 0; slot < 8; ++slot) {
        SpinByAd(slot);
        const Transform& spoke = ui.Find("Wheel").GetComponent<SpinController>()->Slots.at(slot)->GetTransform();
        EXPECT_LT(Math::Angle(spoke.Up(), Axis::Up), 22.5f) << slot;
        EXPECT_EQ(log.TakeErrors(fmt::format("Wheel stopped on slot: {}", slot)), 1);
    }
    EXPECT_EQ(Data().playerModel.gachaTime, 0);
    SpinByAd(1);
    EXPECT_EQ(ui.TextOf("Prize/Amount"), "500") << "a gun won twice pays gold";

    Restart();
    // Starting from 0, the three gold slots pay 1550 together, and the gun won again adds 500.
    EXPECT_EQ(Player().Gold, 150 + 1000 + 400 + 500);
    EXPECT_EQ(Player().CurrentRank, 50);
    EXPECT_TRUE(Data().playerModel.OwnsGun(9) && Data().playerModel.OwnsGun(15));
    EXPECT_TRUE(Data().FindGloomer(6)->Unlock && Data().FindSkin(4)->Unlock);
}

TEST_F(HomeWheel, ThePrizeStaysForFourSecondsAndTheWheelWaitsForIt) {
    OpenWheel(0);
    SpinByAd(RankSlot);
    const SpinController& wheel = *ui.Find("Wheel").GetComponent<SpinController>();
    RunFor(3.9);
    EXPECT_TRUE(ui.IsShown("Prize") && wheel.IsSpinning());
    RunFor(0.2);
    EXPECT_FALSE(ui.IsShown("Prize") || wheel.IsSpinning());
}

TEST_F(HomeWheel, EachKindOfPrizeHasItsPictureSize) {
    OpenWheel(0);
    const SpinController& wheel = *ui.Find("Wheel").GetComponent<SpinController>();
    // Gold, a gun, rank points, a gloomer, gold, a gun, gold, a skin; then the first gun again.
    const std::pair<int, float> spins[] = {{0, 300},  {1, 1000}, {2, 300}, {3, 500}, {4, 300},
                                           {5, 1000}, {6, 300},  {7, 500}, {1, 300}};
    for (const auto& [slot, size] : spins) {
        SpinByAd(slot);
        EXPECT_EQ(wheel.itemSprite->GetRect().SizeDelta(), Vec2(size)) << slot;
    }
    EXPECT_EQ(wheel.itemSprite->sprite, wheel.spriteCoin);
}

TEST_F(HomeWheel, EveryPressRaisesThePriceThatTheLabelShows) {
    OpenWheel(199);
    EXPECT_EQ(ui.TextOf("SpinGold/Price"), "200");
    EXPECT_TRUE(ui.Shows("Not enough gold"));
    // Refused for want of 1 gold, yet the press counts, so the price goes from 200 to 400.
    Tap("SpinGold");
    EXPECT_EQ(ui.TextOf("SpinGold/Price"), "400");
    EXPECT_EQ(Data().StoredGold(), 199);

    SetGold(1000);
    AimAt(RankSlot);
    Tap("SpinGold");
    Tap("SpinGold");
    Tap("SpinAd");
    // The first press takes 400 of the 1000 in memory. The other two fall into the spin, so the
    // price stops at 800.
    EXPECT_EQ(Data().playerData.Gold, 600) << "a press during the spin pays nothing";
    EXPECT_EQ(ui.TextOf("SpinGold/Price"), "800");
    EXPECT_TRUE(ads->offers.empty());
    EXPECT_EQ(Data().StoredGold(), 1000) << "the price is stored with the prize, not before";
    ASSERT_TRUE(RunUntil([&] { return ui.IsShown("Prize"); }));
    EXPECT_EQ(Data().StoredGold(), 600);
    EXPECT_EQ(Player().CurrentRank, 50);
}

TEST_F(HomeWheel, TheSpinCountOfARefusedPressIsKeptForTheNextLaunch) {
    OpenWheel(199);
    Tap("SpinGold");
    Restart();
    Tap("WheelButton");
    EXPECT_EQ(ui.TextOf("SpinGold/Price"), "400");
}

TEST_F(HomeWheel, ASpinCutShortStillPaysOnceAndFreesTheWheel) {
    OpenWheel(200);
    AimAt(JackpotSlot);
    Tap("SpinGold");
    Tap("Wheel/Close");
    // Closing the wheel ends the spin and pays at once: 200 - 200 + 1000.
    EXPECT_EQ(Data().StoredGold(), 1000);

    Tap("WheelButton");
    SpinByAd(JackpotSlot);
    Tap("Wheel/Close");
    EXPECT_EQ(Data().StoredGold(), 2000);

    Tap("WheelButton");
    AimAt(JackpotSlot);
    Tap("SpinGold");
    Restart();
    // The second gold spin costs 400, and a restart in the middle of it still stores both its
    // price and its prize.
    EXPECT_EQ(Player().Gold, 2000 - 400 + 1000);
}

} // namespace
} // namespace gloomers
