#include "content/Content.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "match/data/SaveRecords.h"
#include "support/MatchFixture.h"

namespace gloomers {

namespace {

/// The real game from its boot scene, with the real ads, on an empty data folder.
class PlayNewPlayer : public WorldFixture {
protected:
    static DataManager& Data() { return *DataManager::Existing(); }

    void Launch() {
        Relaunch();
        RegisterContent();
        StartGame("");
    }

    /// Waits for the button, and sits through any ad that comes first.
    void Press(std::string_view path) {
        for (int tries = 0; tries < 60 && !ui.CanTap(path); ++tries) {
            ui.Wait(0.5f);
            for (const char* way : {"FullScreenAd/Reward", "FullScreenAd/Continue"}) {
                if (!ui.CanTap(path) && ui.CanTap(way)) {
                    ui.Tap(way);
                }
            }
        }
        ui.Wait(0.5f);
        ui.Tap(path);
    }

    void StartNormalMatch() {
        Press("Maps/Play");
        Press("Sides/Next");
    }

    void WinAndGoHome(std::string_view resultButton) {
        ASSERT_TRUE(RunUntil([&] { return Scenes::Current().ActiveName() == "ToyTown" && ui.CanTap("Fire"); }));
        ui.Tap("Fire");
        EXPECT_FALSE(MatchFixture::Game().tutorialPerforming);
        MatchFixture::KillAll(CharacterType::AIMonster);
        Press(resultButton);
        ASSERT_TRUE(RunUntil([] { return Scenes::Current().ActiveName() == "Home"; }));
        Step();
    }

    UiDriver ui;
};

TEST_F(PlayNewPlayer, PlaysShopsSpinsCollectsPlaysAgainAndLosesNothing) {
    Launch();
    Press("ConsentForm/Accept");
    Press("PlayButton");
    StartNormalMatch();
    Press("HumanLoadout/Start");
    ASSERT_TRUE(RunUntil([&] { return ui.IsShown("ShootHint"); }));
    WinAndGoHome("Win/Claim"); // The first gold bonus is free.
    const int prizeMoney = Data().StoredGold();
    EXPECT_GT(prizeMoney, 300);

    Press("ShopButton");
    Press("Big Bark/Buy");
    Press("FreeGold");
    Press("Shop/Back");
    EXPECT_EQ(ui.TextOf("Gold"), std::to_string(prizeMoney - 300 + 500));

    Press("WheelButton");
    Press("SpinGold");
    ASSERT_TRUE(RunUntil([&] { return ui.IsShown("Prize"); }));
    EXPECT_EQ(log.TakeErrors("Wheel stopped on slot"), 1);
    Press("Wheel/Close");

    const int goldBeforeCard = Data().StoredGold();
    Press("RewardsButton");
    Press("Card0/Take");
    EXPECT_EQ(Data().StoredGold(), goldBeforeCard + 200);
    Press("RankTrack/Back");

    Press("PlayButton");
    StartNormalMatch();
    Press("GunPicker/Next");
    Press("HumanLoadout/Start");
    WinAndGoHome("Win/NoThanks");
    const PlayerSaveData player(Data().playerData);
    const PlayerModel progress = Data().playerModel;
    EXPECT_EQ(player.Gold, goldBeforeCard + 400);
    EXPECT_GE(player.CurrentRank, 100);

    Launch();
    Press("RewardsButton");
    EXPECT_TRUE(ui.IsShown("Card0/Taken") && ui.IsShown("Card1/Claim"));
    EXPECT_EQ(ui.TextOf("Gold"), std::to_string(player.Gold));
    EXPECT_EQ(Data().playerData.CurrentRank, player.CurrentRank);
    EXPECT_EQ(Data().playerModel, progress);
    EXPECT_TRUE(progress.OwnsGun(1) && progress.startTutorial && progress.ingameTutorial);
    EXPECT_EQ(Preferences::GetInt("PlayCounter"), 2);
}

} // namespace

} // namespace gloomers
