/*
 * Ends matches by death, by the clock or by a win, and checks each way on from there: watching an
 * ad, playing on, restarting the map or going home. RunOutTheClock brings up the end screen with
 * its bonus slider, and Restarts tells a new match from one that goes on. The ads are scripted, so
 * an accepted ad offer takes effect when the test calls Watch. The tests then read the time scale,
 * the mixer volumes, the held weapon, the stored gold and the reported events.
 */
#include "engine/platform/Screen.h"
#include "engine/scene/GameTimeHold.h"
#include "engine/ui/Slider.h"
#include "match/audio/AudioManager.h"
#include "match/data/SaveUtility.h"
#include "screens/match/HudFixture.h"
#include "screens/match/UIKilledCanvas.h"
#include "screens/match/UISlider.h"
#include "support/Pictures.h"

namespace gloomers {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class HudEnd : public HudFixture {
protected:
    void RunOutTheClock() {
        // With no time left the match ends by itself, and Claim appears with the end screen.
        Hud().timeCount = 0;
        ui.WaitFor("Claim");
        Step();
    }

    // Call this after RunOutTheClock: the slider is looked up and dereferenced at once, so it has
    // to exist.
    static UISlider& Bonus() { return *FindObjectOfType<UISlider>(); }

    /// Tells whether the match is a new one afterwards.
    bool Restarts(const std::function<void()>& action) {
        // The reference turns empty when its controller is destroyed, as happens when the map is
        // loaded again. The four steps leave time for that.
        const Ref<UIController> before = Hud();
        action();
        Step(4);
        return !before;
    }
};

TEST_F(HudEnd, TheDeathOfferDependsOnModeAndSide) {
    const std::tuple<GameMod, std::string, std::string, std::string> cases[] = {
        {GameMod::Normal, "Human", "GunOffer", "popuplose_respawm_pazoka_btn_ads"},
        {GameMod::Normal, "Monster", "GloomerOffer", "popuplose_respawm_skinGloomer_btn_ads"},
        {GameMod::Survival, "Human", "GunOffer", "popuplose_respawm_pazoka_btn_ads"},
        {GameMod::Maze, "Human", "ReviveOffer", "popuplose_respawm_btn_ads"},
        {GameMod::Jumpscare, "Human", "ReviveOffer", "popuplose_respawm_btn_ads"},
    };
    // The side matters in Normal: a human is offered a gun and a monster a gloomer. Maze and
    // Jumpscare offer a plain revive.
    for (const auto& [mode, team, offer, placement] : cases) {
        Play(mode, team);
        Die();
        for (const std::string each : {"GunOffer", "GloomerOffer", "ReviveOffer"})
            EXPECT_EQ(ui.IsShown(each), each == offer) << placement;
        ui.Tap("Death/Accept");
        EXPECT_EQ(ads->offers.back(), placement);
        EXPECT_EQ(ui.Shows("SURVIVED WAVES: 1/5"), mode == GameMod::Survival);
    }
}

TEST_F(HudEnd, ASurvivorsDeathCountsTheWavesOutOfFive) {
    Play(GameMod::Survival);
    // Set by hand, so that no waves have to be played.
    Game().CurrentWave = 3;
    Die();
    EXPECT_TRUE(ui.Shows("SURVIVED WAVES: 3/5"));
}

TEST_F(HudEnd, TheGunOfferRestartsTheMapWithTheGatling) {
    Play(GameMod::Normal);
    Die();
    ui.Tap("Death/Accept");
    // In Normal the reward loads the map anew, so the weapon has to be carried over into the new
    // match.
    EXPECT_TRUE(Restarts([&] { ads->Watch(); }));
    EXPECT_EQ(HeldKind(), ItemType::Gatling);
    EXPECT_THAT(Reported("btn_respawm_mode"), HasSubstr("mode_id"));
}

TEST_F(HudEnd, SurvivalGoesOnArmedOrUnarmed) {
    Play(GameMod::Survival);
    Die();
    ui.Tap("Death/Accept");
    // In Survival the same match lives on, with the Gatling after an ad and with bare hands after
    // playing on without one.
    EXPECT_FALSE(Restarts([&] { ads->Watch(); }));
    EXPECT_EQ(HeldKind(), ItemType::Gatling);
    EXPECT_TRUE(ui.CanTap("Fire"));

    Die();
    ui.WaitFor("Death/PlayOn");
    EXPECT_FALSE(Restarts([&] { ui.Tap("Death/PlayOn"); }));
    EXPECT_EQ(HeldKind(), ItemType::Hand);
    EXPECT_FALSE(Game().isGameOver);
    EXPECT_EQ(ads->interstitials, 1);
}

TEST_F(HudEnd, ARevivePlaysOnWithTheSoundBack) {
    Play(GameMod::Maze);
    Die();
    ui.Tap("Death/Accept");
    EXPECT_FALSE(Restarts([&] { ads->Watch(); }));
    // The mixer counts in decibels: 0 is the normal volume, and -80 is silence.
    EXPECT_EQ(AudioMixer::Get().Volume("SoundFx"), 0);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Game().isGameOver || ui.IsShown("Death"));
}

TEST_F(HudEnd, TheGloomerOfferBringsBackTheChosenGloomer) {
    // Chosen before the match, so that both the picture on the offer and the restarted match have
    // a definite gloomer to show.
    Data().playerData.PlayerSelectedGBot = Data().FindGloomer(3);
    Play(GameMod::Normal, "Monster");
    Die();
    const UIKilledCanvas& death = *Hud().killedCanvas->GetComponent<UIKilledCanvas>();
    EXPECT_EQ(death.gBotImg->sprite, Data().FindGloomer(3)->Img);
    ui.Tap("Death/Accept");
    EXPECT_TRUE(Restarts([&] { ads->Watch(); }));
    EXPECT_EQ(Data().playerData.PlayerSelectedGBot->Id, 3);
}

TEST_F(HudEnd, ARestartAfterDeathReplaysTheMapEvenInSurvivalInTheFirstSkin) {
    Data().playerData.PlayerSelectedSkin = Data().FindSkin(3);
    Play(GameMod::Survival);
    Die();
    ui.WaitFor("Death/Restart");
    EXPECT_TRUE(Restarts([&] { ui.Tap("Death/Restart"); }));
    // Skin 3 was chosen for the match that was lost; the restart puts the first one in the list
    // back.
    EXPECT_EQ(Data().playerData.PlayerSelectedSkin, Data().listHumanSkins.SkinList.at(0));
    EXPECT_EQ(ads->interstitials, 1);
}

TEST_F(HudEnd, TheWaysOutOfDeathAppearAfterThreeSecondsAndDropTheLoadout) {
    Data().playerData.PlayerGunSelected = Data().FindGun(6);
    Play(GameMod::Normal);
    Die();
    // 2.7 s is still too early and 3.2 s is late enough, which places the buttons at about three
    // seconds.
    RunFor(2.7);
    EXPECT_FALSE(ui.IsShown("Death/NoThanks") || ui.IsShown("Death/Restart"));
    RunFor(0.5);
    EXPECT_TRUE(Restarts([&] { ui.Tap("Death/Restart"); }));
    // Gun 6 is gone after the restart, and the new match begins with the pistol.
    EXPECT_EQ(HeldKind(), ItemType::Pistol_2_Glock18);
    EXPECT_EQ(ads->interstitials, 1);

    Die();
    ui.WaitFor("Death/NoThanks");
    ui.Tap("Death/NoThanks");
    EXPECT_TRUE(IsGoingHome());
    // This way home sets no BackMenu, unlike the skip after the clock has run out.
    EXPECT_FALSE(Preferences::HasKey("BackMenu"));
    EXPECT_THAT(Reported("level_end"), HasSubstr("lose"));
}

TEST_F(HudEnd, TheDeathScreenHoldsATimedMatchUntilTheRevive) {
    // The maze's overview holds for 15 s of real time, which run on behind the death screen.
    for (const auto& [mode, overview] :
         {std::pair{GameMod::Maze, false}, {GameMod::Maze, true}, {GameMod::Jumpscare, false}}) {
        Play(mode);
        if (overview) {
            ui.Tap("Overview");
            RunFor(2);
        }
        Die();
        const float clock = Hud().timeCount;
        // The overview was opened 2 s before the death, so its 15 s run out during these 20 s, and
        // the match must stay frozen when they do.
        RunFor(overview ? 20 : 2);
        EXPECT_EQ(Time::Scale(), 0) << static_cast<int>(mode);
        EXPECT_EQ(Hud().timeCount, clock);
        EXPECT_EQ(AudioMixer::Get().Volume("SoundFx"), -80);
        // Losing and regaining the focus must not set time going again while the death screen is
        // up.
        world->SetFocused(false);
        world->SetFocused(true);
        RunFor(1);
        EXPECT_EQ(Hud().timeCount, clock) << "coming back to the game";

        ui.Tap("Death/Accept");
        ads->Watch();
        Step(2);
        EXPECT_FALSE(Game().isGameOver);
        EXPECT_EQ(Time::Scale(), 1);
        // The clock goes on from the frozen value plus 90 seconds, less the little time played
        // since.
        EXPECT_NEAR(Hud().timeCount, clock + 90, 0.5f);
        EXPECT_EQ(AudioMixer::Get().Volume("SoundFx"), 0);
    }
}

TEST_F(HudEnd, BehindTheDeathScreenAMazeCorridorShowsOnlySky) {
    // Looking up from between the hedges, the widest screens saw them edge on down both sides.
    Screen::Current().width = 1600;
    // The 20:9 size is set before the map starts, so the match runs on the wide screen from the
    // beginning.
    Screen::Current().height = 720;
    Data().playerData.PlayerModSelected = GameMod::Maze;
    Data().playerData.MapSelected = "HedgeMaze";
    StartMap("HedgeMaze");
    SkipOpening();
    HoldBots();
    Die();
    ui.WaitFor("Death/NoThanks");
    const Bitmap picture = Pictures::Save("death-HedgeMaze-20by9");
    // A point on the centre line gives the colour of the sky. Eight points near the two side edges
    // must match it within 0.03 per channel, so a hedge showing there would stand out.
    const Color middle = Pictures::ColorAt(picture, {0.5f, 0.03f});
    for (const float height : {0.03f, 0.5f}) {
        for (const float side : {0.01f, 0.05f, 0.95f, 0.99f}) {
            const Color edge = Pictures::ColorAt(picture, {side, height});
            EXPECT_NEAR(edge.r, middle.r, 0.03f) << side << ", " << height;
            EXPECT_NEAR(edge.g, middle.g, 0.03f) << side << ", " << height;
            EXPECT_NEAR(edge.b, middle.b, 0.03f) << side << ", " << height;
        }
    }
}

TEST_F(HudEnd, TheBandsIncludeTheirUpperEnds) {
    Play(GameMod::Normal);
    RunOutTheClock();
    // Each bound belongs to the band below it: 0.175 still pays 1 and 0.1751 pays 2, while 0.825
    // pays 2 and 0.826 pays 1. The middle band pays 3.
    const std::pair<float, int> cases[] = {{0, 1},      {0.175f, 1}, {0.1751f, 2}, {0.376f, 2}, {0.377f, 3},
                                           {0.619f, 3}, {0.825f, 2}, {0.826f, 1},  {1, 1}};
    for (const auto& [value, multiplier] : cases) {
        Bonus().slider->SetValue(value);
        EXPECT_EQ(Bonus().MultiGoldRandom(), multiplier) << value;
    }
    ui.Tap("Bands");
    RunFor(1);
    EXPECT_NEAR(Bonus().slider->Value(), 0.225f, 0.02f);
}

TEST_F(HudEnd, TheFirstClaimIsFreeAndCannotBeSkipped) {
    Play(GameMod::DeathMatch);
    RunOutTheClock();
    EXPECT_EQ(log.Count("Sound: WinSound"), 1);
    // Longer than the three seconds or so after which later matches show a way to skip.
    RunFor(3.5);
    EXPECT_FALSE(ui.IsShown("Win/NoThanks") || ui.IsShown("Claim/AdBadge"));
    const int before = Data().StoredGold();
    // Clears the gold in memory, so that the new total can be right only if it is built on the
    // stored amount.
    Data().playerData.Gold = 0;
    Bonus().slider->SetValue(0.5f);
    ui.Tap("Claim");

    // 0.5 lies in the band for 3, and 3 x 200 = 600 is added. The label shows a further 100 on top
    // of that.
    EXPECT_EQ(Data().StoredGold(), before + 600);
    EXPECT_EQ(ui.TextOf("Win/Gold"), "+700");
    EXPECT_TRUE(ads->offers.empty() && SaveUtility::LoadGameData().endLevelCoinTutorial);
    // 0.9 s is too early and 1.1 s is late enough: the way home opens by itself about a second
    // after the claim.
    RunFor(0.9);
    EXPECT_FALSE(IsGoingHome() || ui.IsShown("Win/NoThanks"));
    RunFor(0.2);
    EXPECT_TRUE(IsGoingHome());
    EXPECT_THAT(Reported("level_end"), HasSubstr("win"));
}

TEST_F(HudEnd, ALaterClaimPaysOnceAndOnlyForAWatchedAd) {
    // Marks the free first claim as used, so that this one asks for an ad.
    Data().playerModel.endLevelCoinTutorial = true;
    Play(GameMod::Maze);
    RunOutTheClock();
    EXPECT_EQ(log.Count("Sound: WinSound"), 0) << "a lost match has its own jingle";
    const int before = Data().StoredGold();
    ui.Tap("Claim");
    EXPECT_THAT(ads->offers, ElementsAre("popupwin_Xreward_btn_ads"));
    EXPECT_EQ(Data().StoredGold(), before);

    Bonus().slider->SetValue(0.3f);
    Step();
    // Holds game time the way an ad on the screen would. The claim still has to be paid when the
    // ad has been watched.
    SceneObject::Create("Ad").AddComponent<GameTimeHold>();
    RunFor(0.3);
    ads->Watch();
    // The reward arrives a second time, but 0.3 lies in the band for 2, and 2 x 200 = 400 is added
    // once.
    Bonus().ReceiveReward();
    EXPECT_EQ(Data().StoredGold(), before + 400);
    EXPECT_EQ(ui.TextOf("Lose/Gold"), "+500");
}

TEST_F(HudEnd, SkippingLeadsHomeWithoutTheBonus) {
    Data().playerModel.endLevelCoinTutorial = true;
    Play(GameMod::Normal);
    // For a human in Normal, running out of time is a loss, hence the Lose buttons below.
    RunOutTheClock();
    const int before = Data().StoredGold();
    RunFor(2.7);
    EXPECT_FALSE(ui.IsShown("Lose/NoThanks"));
    RunFor(0.5);
    ui.Tap("Lose/NoThanks");
    EXPECT_TRUE(IsGoingHome());
    EXPECT_EQ(Data().StoredGold(), before);
    EXPECT_EQ(Preferences::GetInt("BackMenu"), 1);
    EXPECT_THAT(Reported("btn_nothanks_mode_id"), HasSubstr("mode_id"));
    EXPECT_THAT(Reported("level_end"), HasSubstr("lose"));
}

TEST_F(HudEnd, ALostMatchCanBeRestartedWithoutTheBonus) {
    Data().playerModel.endLevelCoinTutorial = true;
    Play(GameMod::Normal);
    RunOutTheClock();
    ui.WaitFor("Lose/Restart");
    EXPECT_TRUE(Restarts([&] { ui.Tap("Lose/Restart"); }));
    EXPECT_FALSE(Game().isGameOver);
    EXPECT_TRUE(ads->offers.empty());
}

TEST_F(HudEnd, TheWinnersWayOnGoesHomeBehindAnInterstitial) {
    Data().playerModel.endLevelCoinTutorial = true;
    Play(GameMod::Normal, "Monster");
    // The monsters win once the humans are dead, so this match ends without the clock.
    KillAll(CharacterType::AIHuman);
    ui.WaitFor("Win/Home");
    EXPECT_TRUE(ui.IsShown("GloomersWin") && !ui.IsShown("HumansWin"));
    ui.Tap("Win/Home");
    EXPECT_TRUE(IsGoingHome());
    EXPECT_EQ(ads->interstitials, 1);
    EXPECT_FALSE(Preferences::HasKey("BackMenu"));
}

TEST_F(HudEnd, TheEndLeavesSwitchedOffSoundOff) {
    // Both switches are off before the match begins, and neither its start nor its end may bring a
    // volume back up from -80.
    Preferences::SetInt("Music", 0);
    Data().playerData.SoundOn = false;
    // As the switches do when they are turned off.
    AudioManager::Instance()->SetMusicAudible(false);
    AudioManager::Instance()->SetSoundAudible(false);
    Play(GameMod::Normal);
    RunOutTheClock();
    EXPECT_EQ(AudioMixer::Get().Volume("Music"), -80);
    EXPECT_EQ(AudioMixer::Get().Volume("SoundFx"), -80);
}

} // namespace
} // namespace gloomers
