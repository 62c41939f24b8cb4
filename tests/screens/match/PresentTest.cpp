/*
 * Tests the present popup, which stops the match and offers healing, a speed boost or a prize that
 * depends on the mode and side. Humans are offered a gun, gloomers stamina, and a dark map a hint.
 * Open shows the popup and waits until it has grown in; a tap on a choice then lets the match run
 * on, at once or after an ad. The tests follow the reward through the player's speed, held gun or
 * pointer until it ends.
 */
#include "ads/bridge/AdBridge.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screens/match/HudFixture.h"
#include "screens/match/UIPopupOption.h"
#include "screens/match/UIRewardIngame.h"

namespace gloomers {
namespace {

using ::testing::ElementsAre;

class HudPresent : public HudFixture {
protected:
    void Open() {
        Hud().rewardIngame->ShowPopup();
        RunFor(0.4);
    }

    // The finger stays on the stick, so the player keeps running for the rest of the test.
    void Run() { ui.MoveBy(ui.Press("MoveStick"), {0, 150}); }

    // The prize picture changes size and angle with what is offered, and both are set by the popup
    // itself.
    static void ExpectPicture(Vec2 size, float tilt) {
        const Image& picture = *Hud().rewardIngame->normal->image;
        EXPECT_EQ(picture.GetRect().SizeDelta(), size);
        EXPECT_NEAR(picture.GetTransform().LocalEulerAngles().z, tilt, 1e-3f);
    }
};

TEST_F(HudPresent, ItStopsAndSilencesTheMatchUntilAChoiceIsMade) {
    // Music is turned off beforehand, so that the end of the popup can be seen to restore the
    // effects without switching the music on.
    Preferences::SetInt("Music", 0);
    Play(GameMod::Normal);
    Player().TakenDamage(40, nullptr);
    Hud().rewardIngame->ShowPopup();
    const Transform& card = *Hud().rewardIngame->normal->content;
    RunFor(0.2);
    EXPECT_LT(card.LocalScale().x, 1) << "it grows in over 0.3 s";
    // Together 0.35 s, just past the growth of 0.3 s. The card grows although the time scale is 0,
    // so it cannot depend on game time.
    RunFor(0.15);
    EXPECT_EQ(card.LocalScale(), Vec3(1));
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(AudioMixer::Get().Volume("SoundFx"), -80);

    ui.Tap("Heal/Take");
    EXPECT_EQ(ui.TextOf("Health"), "100");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(AudioMixer::Get().Volume("SoundFx"), 0);
    EXPECT_EQ(AudioMixer::Get().Volume("Music"), -80);
    EXPECT_FALSE(ui.IsShown("Present"));
}

TEST_F(HudPresent, TheOfferedGunIsNeverTheOneInHand) {
    Play(GameMod::Normal);
    std::vector<RewardGunIngame>& guns = Hud().rewardIngame->rewardGuns;
    // With two guns left, the offer has to alternate between them: taking one makes the other the
    // next prize.
    guns.resize(2);
    for (int round = 0; round < 4; ++round) {
        const ItemType before = HeldKind();
        Open();
        EXPECT_EQ(ui.TextOf("Prize"), "NEW GUN");
        ExpectPicture({404, 500}, 37);
        ui.Tap("Prize/Take");
        EXPECT_EQ(ads->offers.back(), "popup_item_offer_weapon");
        ads->Watch();
        RunFor(0.2);
        EXPECT_NE(HeldKind(), before);
    }

    // Leaves just the gun in hand. There is nothing new to offer, so the prize disappears, and the
    // popup can still be closed.
    std::erase_if(guns, [](const RewardGunIngame& gun) { return gun.kind != HeldKind(); });
    ASSERT_EQ(guns.size(), 1u);
    Open();
    EXPECT_FALSE(ui.IsShown("Prize"));
    ui.Tap("Present/Close");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(HudPresent, TheBoostLastsThirtySeconds) {
    Play(GameMod::Normal);
    const float usual = Player().walkSpeed;
    Open();
    ui.Tap("SpeedUp/Take");
    RunFor(15);
    EXPECT_EQ(Player().walkSpeed, usual * 1.5f);
    EXPECT_NEAR(Hud().rewardIngame->speedFill->fillAmount, 0.5f, 0.01f);
    // The player stands still, and the speed effect belongs to running.
    EXPECT_FALSE(Body().speedVFX->IsActiveSelf());
    ui.Drag("MoveStick", {0, 100});
    RunFor(15);
    EXPECT_EQ(Player().walkSpeed, usual);
    EXPECT_FALSE(ui.IsShown("Boost"));
}

TEST_F(HudPresent, StaminaAndBoostBothSetAGloomersSpeed) {
    Play(GameMod::Normal, "Monster");
    Run();
    RunFor(1);
    EXPECT_EQ(Player().walkSpeed, 15);
    EXPECT_TRUE(ui.IsShown("Stamina"));
    // Just above the limit of one, so half a second of running is enough to tire the gloomer.
    Hud().staminaTotal = 1.2f;
    RunFor(0.5);
    EXPECT_EQ(Player().walkSpeed, 10);

    Open();
    ui.Tap("SpeedUp/Take");
    Step(2);
    // The boost multiplies whatever speed the stamina allows: a tired gloomer's 10 becomes 15.
    EXPECT_EQ(Player().walkSpeed, 10 * 1.5f);
    EXPECT_TRUE(Body().speedVFX->IsActiveSelf());
}

TEST_F(HudPresent, TheStaminaPrizeMakesRunningFreeForFifteenSeconds) {
    Play(GameMod::Normal, "Monster");
    Open();
    EXPECT_EQ(ui.TextOf("Prize"), "MORE STAMINA");
    ExpectPicture({194, 190}, 0);
    ui.Tap("Prize/Take");
    ads->Watch();
    EXPECT_THAT(ads->offers, ElementsAre("popup_item_offer_stamina"));
    // 13 s and the 1 s below make 14 of the 15 free seconds, so an empty stamina does not slow the
    // gloomer. Another 1.2 s passes the limit, and the speed drops to 10.
    RunFor(13);
    Hud().staminaTotal = 0;
    Run();
    RunFor(1);
    EXPECT_EQ(Player().walkSpeed, 15);
    RunFor(1.2);
    EXPECT_EQ(Player().walkSpeed, 10);
}

TEST_F(HudPresent, ADarkMapOffersAHintWhileOneIsLeft) {
    UseLevers();
    Play(GameMod::Jumpscare);
    // This offer goes to the ad bridge itself.
    ASSERT_TRUE(RunUntil([] { return KEVO::AdBridge::Instant().IsAdLoaded(KEVO::AD_TYPE::Reward); }));
    RunFor(5);
    Open();
    ui.Tap("HintPrize/Take");
    ui.WaitFor("FullScreenAd/Reward");
    // The pointer must wait for the end of the ad, after the reward and the tap on Continue.
    EXPECT_FALSE(ui.IsShown("Indicator/Pointer"));
    ui.Tap("FullScreenAd/Reward");
    ui.WaitFor("FullScreenAd/Continue");
    ui.Tap("FullScreenAd/Continue");
    ui.WaitFor("OpenSettings");
    EXPECT_TRUE(ui.IsShown("Indicator/Pointer"));

    // The ad's hint was the first of two, and this one uses up the second. The popup then opens
    // without a hint to offer.
    Game().ShowHint();
    Open();
    EXPECT_TRUE(ui.IsShown("DarkPresent") && !ui.IsShown("HintPrize"));
}

} // namespace
} // namespace gloomers
