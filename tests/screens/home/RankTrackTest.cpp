/*
 * Drives the reward track on the home screen through its own buttons and checks what the profile
 * and the cards show afterwards. OpenTrack stores a rank before the home screen is opened, so the
 * cards are built from that rank. A test then takes cards or watches a skip ad, and reads the
 * stored gold, the rank and the unlocks back. Restart comes in where a result has to come from the
 * save and not from memory.
 */
#include "engine/ui/Image.h"
#include "support/HomeFixture.h"

namespace gloomers {
namespace {

/// The first cards ask for 25 (gold), 100 (a gun), 175 (a gloomer), 275 (gold) and 375 points (a skin).
class HomeRankTrack : public HomeFixture {
protected:
    void OpenTrack(float rank) {
        SetRank(rank);
        OpenHome();
        Tap("RewardsButton");
    }

    float FillOf(const std::string& card) { return ui.Find(card + "/Fill").GetComponent<Image>()->fillAmount; }
};

TEST_F(HomeRankTrack, ReachedCardsPayOnceAndTheOthersNotAtAll) {
    OpenTrack(375);
    EXPECT_EQ(FillOf("Card4"), 0.5f);
    // The second round taps the same six cards again, so a gold card that paid twice would push
    // the sum below past 600.
    for (int round = 0; round < 2; ++round)
        for (int card = 0; card < 6; ++card)
            ui.Tap(fmt::format("Card{}/Take", card));
    // Card0 pays 200 and Card3 pays 300, on top of the 100 held before.
    EXPECT_EQ(Data().StoredGold(), 100 + 200 + 300);

    Restart();
    Tap("RewardsButton");
    Tap("Card0/Take");
    EXPECT_TRUE(ui.IsShown("Card4/Taken"));
    EXPECT_EQ(Data().StoredGold(), 600);
    EXPECT_TRUE(Data().playerModel.OwnsGun(5) && Data().FindGloomer(3)->Unlock && Data().FindSkin(3)->Unlock);
    EXPECT_FALSE(Data().playerModel.OwnsGun(8));
}

TEST_F(HomeRankTrack, AnAdSkipsToTheCardAfterTheLastTakenOneAndNeverLowersTheRank) {
    OpenTrack(60);
    EXPECT_FLOAT_EQ(FillOf("Card1"), 60.0f / 400);
    // The offer is held back while Card0, reached at 25, is still untaken. Taking it brings the
    // offer to Card1.
    EXPECT_FALSE(ui.IsShown("Skip"));
    Tap("Card0/Take");
    TapAndWatch("Card1/Skip", "btn_watchads_trophy");
    EXPECT_EQ(Data().StoredRank(), 100);
    EXPECT_TRUE(ui.IsShown("Card1/Claim"));

    Tap("Card1/Take");
    SetRank(200); // As by the wheel, after the cards were built.
    TapAndWatch("Card2/Skip", "btn_watchads_trophy");
    // Card2 asks for 175, less than the 200 reached meanwhile, so the ad opens the card and leaves
    // the rank alone.
    EXPECT_EQ(Data().StoredRank(), 200);
    EXPECT_TRUE(ui.IsShown("Card2/Claim"));
}

TEST_F(HomeRankTrack, ANewPlayerCanSkipToTheFirstCardOnly) {
    OpenTrack(0);
    EXPECT_TRUE(ui.IsShown("Card0/Skip"));
    EXPECT_FALSE(ui.IsShown("Card1/Skip"));
    TapAndWatch("Card0/Skip", "btn_watchads_trophy");
    EXPECT_EQ(Data().StoredRank(), 25);
    EXPECT_TRUE(ui.IsShown("Card0/Claim"));
}

TEST_F(HomeRankTrack, CardsShowTheirPointsAndAGunCardArmsThePlayer) {
    OpenTrack(100);
    const std::tuple<const char*, const char*, const char*> cards[] = {
        {"Card0", "25", "x200"}, {"Card1", "100", "GUN"}, {"Card2", "175", "GLOOMER"}, {"Card3", "275", "x300"}};
    for (const auto& [card, points, caption] : cards) {
        EXPECT_EQ(ui.TextOf(std::string(card) + "/Points"), points) << card;
        EXPECT_EQ(ui.TextOf(std::string(card) + "/Caption"), caption) << card;
    }
    EXPECT_EQ(FillOf("Card2"), 0) << "the cards after the next one to reach are left alone";
    Tap("Card1/Take");
    ASSERT_TRUE(Player().PlayerGunSelected);
    EXPECT_EQ(Player().PlayerGunSelected->Id, 5) << "the gun won is the one taken into the next match";
}

TEST_F(HomeRankTrack, OpensAtThePlayersRankAndWritesOnlyChanges) {
    for (const auto& [rank, card] :
         {std::pair{800.0f, "Card8/Take"}, {1700.0f, "Card15/Take"}, {2300.0f, "Card17/Take"}}) {
        OpenTrack(rank);
        EXPECT_TRUE(ui.CanTap(card)) << rank;
    }
    // The added newline marks the file: a rewrite during the five steps would drop it.
    const std::string marked = ReadFile("saveBaseReward.json") + "\n";
    EXPECT_THAT(marked, testing::Not(testing::HasSubstr(R"("Unlock":false)")));
    WriteFile("saveBaseReward.json", marked);
    Step(5);
    EXPECT_EQ(ReadFile("saveBaseReward.json"), marked);
}

} // namespace
} // namespace gloomers
