/*
 * Follows a new player through winning, shopping, the wheel, a reward card and a second win, then
 * relaunches and checks that nothing was lost. A second test plays the same opening from an
 * emptied data folder and compares the outcome by seed. Both drive the game through PlayFixture
 * and leave the matches to AutoPlayer.
 */
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "match/data/SaveRecords.h"
#include "play/AutoPlayer.h"
#include "play/PlayFixture.h"
#include "support/MatchFixture.h"

namespace gloomers {
namespace {

class PlayNewPlayer : public PlayFixture {
protected:
    /// Plays the first map until it is won, and stays on its result screen.
    void WinAMatch() {
        for (int tries = 0; tries < 6; ++tries) {
            // Going home first lets this be called from any screen, and clears away a lost match
            // before the next try.
            ASSERT_TRUE(GoHome());
            ASSERT_NO_FATAL_FAILURE(EnterMap("ToyTown"));
            if (AutoPlayer(*this).Play(200) == AutoPlayer::Ending::Won)
                return;
        }
        FAIL() << "the first map is too hard";
    }

    /// Where everybody stands and how they are, after half a minute of the first match of a new player.
    std::string PlayAfresh(std::uint64_t worldSeed) {
        // Quits before the files go, so that no running game can write them back. The folder
        // itself stays.
        Quit();
        for (const auto& file : std::filesystem::directory_iterator(dataFolder))
            std::filesystem::remove_all(file);
        seed = worldSeed;
        Launch();
        EnterMap("ToyTown");
        AutoPlayer(*this).Play(30);

        // The frame count and unrounded floats go in, so even a tiny drift between two runs
        // changes the text.
        std::string state = fmt::format("frame {}\n", Time::FrameCount());
        for (const Ref<CharacterStats>& actor : FindObjectsOfType<CharacterStats>()) {
            const Vec3 at = actor->GetTransform().Position();
            state += fmt::format("{} {} {} {} {}\n", at.x, at.y, at.z, actor->currentHealth, actor->KillCount);
        }
        return state;
    }
};

TEST_F(PlayNewPlayer, PlaysShopsSpinsCollectsPlaysAgainAndLosesNothing) {
    Launch();
    ASSERT_NO_FATAL_FAILURE(WinAMatch());
    ASSERT_TRUE(GoHome());
    const int prizeMoney = Data().StoredGold();
    // The gun bought next costs 300.
    EXPECT_GT(prizeMoney, 300);

    Tap("ShopButton");
    Tap("Big Bark/Buy");
    // With 400 won, the purchase leaves 100 and the ad's 500 makes 600, which is more than 400 and
    // ends the wait.
    WatchAdFor("FreeGold", [&] { return Data().StoredGold() > prizeMoney; });
    Tap("Shop/Back");
    EXPECT_EQ(ui.TextOf("Gold"), std::to_string(prizeMoney - 300 + 500));

    Tap("WheelButton");
    Tap("SpinGold");
    ASSERT_TRUE(RunUntil([&] { return ui.IsShown("Prize"); }));
    ASSERT_TRUE(GoHome());

    // Read afresh, since the wheel's prize may have changed the gold.
    const int goldBeforeCard = Data().StoredGold();
    Tap("RewardsButton");
    Tap("Card0/Take");
    EXPECT_EQ(Data().StoredGold(), goldBeforeCard + 200);

    ASSERT_NO_FATAL_FAILURE(WinAMatch());
    ASSERT_TRUE(GoHome());
    // Copies, to be compared with what the relaunched game loads.
    const PlayerSaveData player(Data().playerData);
    const PlayerModel progress = Data().playerModel;
    // 200 from the card and at least 200 from the second win.
    EXPECT_GE(player.Gold, goldBeforeCard + 400);

    Launch();
    Tap("RewardsButton");
    EXPECT_TRUE(ui.IsShown("Card0/Taken"));
    EXPECT_EQ(ui.TextOf("Gold"), std::to_string(player.Gold));
    EXPECT_EQ(Data().playerData.CurrentRank, player.CurrentRank);
    EXPECT_EQ(Data().playerModel, progress);
    EXPECT_TRUE(progress.OwnsGun(1) && progress.startTutorial && progress.ingameTutorial);
    EXPECT_GE(Preferences::GetInt("PlayCounter"), 2);
}

TEST_F(PlayNewPlayer, TheSameSeedAndInputGiveTheSameMatch) {
    const std::string first = PlayAfresh(7);
    EXPECT_EQ(PlayAfresh(7), first);
    // Without this, a game that ignored its seed would pass too.
    EXPECT_NE(PlayAfresh(8), first);
}

} // namespace
} // namespace gloomers
