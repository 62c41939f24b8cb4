/*
 * Drives the HUD through whole matches and compares its texts, colours, bars and visible parts
 * with the state of the game. Many tests write a HUD or player field directly, step a frame so
 * that the HUD picks it up, and then read the widget. Others tap an offer, which pays out only
 * once the ad has been watched through the fixture's ads object. Waits are chosen just short of or
 * just past a duration, so changing a time in the HUD means changing them here.
 */
#include "content/hud/Hud.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WorldText.h"
#include "match/data/SaveUtility.h"
#include "screens/match/HudFixture.h"
#include "screens/match/JetPackBtn.h"
#include "screens/match/StatsController.h"
#include "screens/match/UIScoreBoard.h"

namespace gloomers {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using HudMatch = HudFixture;

TEST_F(HudMatch, EachModeShowsItsOwnParts) {
    struct Case {
        GameMod mode;
        std::string team;
        std::string shown;
    };
    const Case cases[] = {
        {GameMod::Normal, "Human", "Clock Health Enemies Scores Fire Bomb Offers "},
        {GameMod::Normal, "Monster", "Clock Health Enemies SwitchCamera "},
        {GameMod::DeathMatch, "Human", "Clock Health Enemies Scores Fire Bomb Offers "},
        {GameMod::Survival, "Human", "Wave WaveBar Health Enemies Fire Bomb Offers "},
        {GameMod::InfinityMaze, "Human", "Health Enemies Bomb Offers "},
        {GameMod::Maze, "Human", "Clock Health Enemies Offers Overview "},
        {GameMod::Jumpscare, "Human", "Clock Objectives Hint "},
    };
    for (const Case& each : cases) {
        if (each.mode == GameMod::Jumpscare)
            UseLevers();
        Play(each.mode, each.team);
        std::string shown;
        // The names are joined in the order of this list, each with a space behind it, so the
        // expected strings above must keep that order and their trailing space.
        for (const std::string part : {"Clock", "Wave", "WaveBar", "Objectives", "Health", "Enemies", "Scores", "Fire",
                                       "Bomb", "Offers", "Hint", "Overview", "SwitchCamera", "Interact"})
            shown += ui.IsShown("HUD/" + part) ? part + " " : "";
        EXPECT_EQ(shown, each.shown) << static_cast<int>(each.mode) << " " << each.team;
    }
}

TEST_F(HudMatch, TheClockRoundsDownAndTurnsRedAtThirty) {
    Play(GameMod::Normal);
    // The text drops the fraction while the colour looks at the exact time: 30.01 already reads
    // 00:30 but stays white, and 30 is red. A time below zero is shown as 00:00.
    const std::tuple<float, std::string, Color> cases[] = {{65.9f, "01:05", Colors::White},
                                                           {30.01f, "00:30", Colors::White},
                                                           {30, "00:30", Colors::Red},
                                                           {-2, "00:00", Colors::Red}};
    for (const auto& [time, text, color] : cases) {
        Hud().timeCount = time;
        Step();
        EXPECT_EQ(Hud().timer->text, text);
        EXPECT_EQ(Hud().timer->color, color) << time;
    }
}

TEST_F(HudMatch, TheSurvivalCountdownGivesWayToTheWave) {
    Play(GameMod::Survival);
    Hud().CountStartWave();
    RunFor(0.5);
    Hud().CountStartWave();
    EXPECT_EQ(ui.TextOf("Clock"), "2");
    EXPECT_FALSE(ui.IsShown("Wave"));
    // The bar eases from empty towards 0.5, so half of the smoothing time brings it to about 0.25.
    // It must then stop at exactly 0.5.
    Hud().UpdateScaleWave(0.5f);
    RunFor(Hud().updateTimeSmoothly / 2);
    EXPECT_NEAR(Hud().scaleWaveUI->fillAmount, 0.25f, 0.05f);
    RunFor(2.5);
    EXPECT_EQ(Hud().scaleWaveUI->fillAmount, 0.5f);
    EXPECT_TRUE(ui.IsShown("Wave") && !ui.IsShown("Clock"));
}

TEST_F(HudMatch, AFirstHintHoldsTheClockUntilItIsDismissed) {
    struct Case {
        GameMod mode;
        std::string team;
        std::vector<std::string> taps;
        // Pointers to the saved flags that this case should set. The check at the end of the loop
        // uses them to tell expected flags from unexpected ones.
        std::vector<bool PlayerModel::*> remembered;
    };
    const Case cases[] = {
        {GameMod::Normal, "Human", {"Fire"}, {&PlayerModel::ingameTutorial}},
        {GameMod::Normal, "Monster", {"MoveHint/Card"}, {&PlayerModel::ingameTutorial}},
        {GameMod::Maze,
         "Human",
         {"Briefing/Go", "ShootHint/Card"},
         {&PlayerModel::mazeTutorial, &PlayerModel::ingameTutorial}},
        {GameMod::Jumpscare, "Human", {"Briefing/Go", "MoveHint/Card"}, {&PlayerModel::ingameTutorialLess}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.taps.back());
        PlayerModel& seen = Data().playerModel;
        // Cleared for each case, because the case before it has set some of them.
        seen.ingameTutorial = seen.ingameTutorialLess = seen.mazeTutorial = false;
        if (each.mode == GameMod::Jumpscare)
            UseLevers();
        // StartArena is called directly, since Play would skip the opening that is under test.
        StartArena(each.mode, each.team);
        for (const std::string& tap : each.taps) {
            ui.WaitFor(tap);
            EXPECT_EQ(Game().startCount, 0.5f) << "the bots wait half a second once the hint has gone";
            // Half a second passes with the hint still open, and the clock must not move at all.
            // In Maze and Jumpscare this is repeated for the briefing and for the hint that
            // follows it.
            const float before = Hud().timeCount;
            RunFor(0.5);
            EXPECT_EQ(Hud().timeCount, before);
            ui.Tap(tap);
        }
        const float before = Hud().timeCount;
        RunFor(1);
        EXPECT_NEAR(Hud().timeCount, before - 1, 0.05f);
        // Read back from storage, so a flag that was set in memory but not saved fails here.
        const PlayerModel stored = SaveUtility::LoadGameData();
        for (const bool PlayerModel::*flag :
             {&PlayerModel::ingameTutorial, &PlayerModel::ingameTutorialLess, &PlayerModel::mazeTutorial})
            EXPECT_EQ(stored.*flag, std::ranges::find(each.remembered, flag) != each.remembered.end())
                << "only the hints that were shown are remembered";
    }
}

TEST_F(HudMatch, ADarkMapBriefsEveryMatch) {
    UseLevers();
    PlayerModel& seen = Data().playerModel;
    // With all lessons marked as seen, the briefing still has to appear and hold the clock.
    seen.ingameTutorial = seen.ingameTutorialLess = seen.mazeTutorial = true;
    StartArena(GameMod::Jumpscare);
    ui.WaitFor("Briefing/Go");
    const float before = Hud().timeCount;
    RunFor(0.5);
    EXPECT_EQ(Hud().timeCount, before);
    ui.Tap("Briefing/Go");
    RunFor(0.5);
    // Half a second after the tap the clock has lost more than 0.4 s. A second hint would have
    // held it where it was.
    EXPECT_LT(Hud().timeCount, before - 0.4f) << "the hint after it has been seen";
}

TEST_F(HudMatch, AGloomersStaminaFillsToFifteenAndTiresBelowOne) {
    Play(GameMod::Normal, "Monster");
    // Ten seconds of rest are enough to reach the cap of fifteen. The bar divides by ten and stops
    // at one, so fifteen still shows as full.
    RunFor(10);
    EXPECT_NEAR(Hud().staminaTotal, 15, 0.01f);
    EXPECT_LE(Hud().staminaTotal, 15);
    EXPECT_EQ(Hud().imageStmFill->fillAmount, 1) << "the bar is full from ten on";

    Hud().staminaTotal = 4;
    Step();
    // Compared with the current stamina and not with 4, because the step has already restored a
    // little of it.
    EXPECT_FLOAT_EQ(Hud().imageStmFill->fillAmount, Hud().staminaTotal / 10);

    // At exactly one the gloomer is tired: resting lifts it above, running drains it below.
    Hud().staminaTotal = 1;
    Step();
    EXPECT_EQ(Player().walkSpeed, 15);
    const int finger = ui.Press("MoveStick");
    ui.MoveBy(finger, {0, 150});
    // Set again because the rest in between has raised it. This time the stick is pushed, so the
    // step takes it below one and the speed falls from 15 to 10.
    Hud().staminaTotal = 1;
    Step();
    EXPECT_EQ(Player().walkSpeed, 10);
}

TEST_F(HudMatch, NoticesShowForTheirOwnTime) {
    Play(GameMod::Normal);
    struct Case {
        const char* name;
        std::function<void()> show;
        float seconds;
    };
    const Case cases[] = {
        {"HitFlash", [] { Player().TakenDamage(1, nullptr); }, 0.1f},
        {"HumanKill", [] { Hud().ShowKillHumanText(); }, 0.5f},
        {"BonusAmmo",
         [] {
             // The text is switched on by hand here, and the call after it starts the wait that
             // hides it.
             Hud().BonusAmmo->GetObject().SetActive(true);
             Hud().DeactiveBonusTxt();
         },
         0.5f},
    };
    for (const Case& each : cases) {
        each.show();
        // Looks 0.04 s before and 0.04 s after the end: the hit flash of 0.1 s is seen at 0.06 s
        // and gone at 0.14 s.
        RunFor(each.seconds - 0.04f);
        EXPECT_TRUE(ui.IsShown(each.name)) << each.name;
        RunFor(0.08);
        EXPECT_FALSE(ui.IsShown(each.name)) << each.name;
    }
}

TEST_F(HudMatch, AJetpackPickupFillsTheTankOfTheMode) {
    // Mode, seconds in the tank after a pickup, and size of the tank. In Maze a pickup gives 0.5
    // of 1, so the tank starts half full.
    const std::tuple<GameMod, float, float> cases[] = {
        {GameMod::Normal, 10, 10}, {GameMod::Maze, 0.5f, 1}, {GameMod::InfinityMaze, 50, 50}};
    for (const auto& [mode, seconds, capacity] : cases) {
        Play(mode);
        JetPackBtn& jump = *Hud().jetPackBtn;
        Hud().JetPackActive();
        EXPECT_EQ(jump.StartTime, seconds) << static_cast<int>(mode);
        EXPECT_FALSE(jump.NoTime);
        if (mode != GameMod::Normal)
            EXPECT_EQ(jump.totalTime, capacity) << static_cast<int>(mode);
        Hud().JetPackDeactive();
        EXPECT_TRUE(jump.NoTime && jump.StartTime == 0 && jump.circleFill->fillAmount == 0);
    }
}

TEST_F(HudMatch, TheWinTitleTakesTheColourOfTheWinningSide) {
    Play(GameMod::Normal);
    std::vector<Ref<CharacterStats>> team{Ref(Player())};
    const std::pair<const char*, Color> cases[] = {{"Monster", Color::Hex(0x9b0909)}, {"Human", Color::Hex(0x287bbb)}};
    for (const auto& [side, color] : cases) {
        // Both sides are titled on the same HUD, so the second call must also replace the colour
        // left by the first.
        Hud().SwitchTitleWin(team, Ref(Player()), side);
        EXPECT_EQ(Hud().Bg->color, color) << side;
    }
    EXPECT_TRUE(Hud().gloomerTitle->IsActiveSelf() && Hud().humanTitle->IsActiveSelf());
}

TEST_F(HudMatch, TheShieldOfferProtectsForAMinute) {
    Play(GameMod::Normal);
    ui.Tap("ShieldOffer");
    // The tap alone grants nothing; the armour comes when the ad has been watched.
    EXPECT_FALSE(Player().ArmorBuff);
    ads->Watch();
    RunFor(30);
    EXPECT_TRUE(Player().ArmorBuff && ui.IsShown("Armor"));
    // 30 of the 60 seconds have gone, which leaves the bar at half.
    EXPECT_NEAR(Hud().imageFill->fillAmount, 0.5f, 0.03f);
    RunFor(30.1);
    EXPECT_FALSE(Player().ArmorBuff || ui.IsShown("Armor"));
    // The longer time belongs to the offer alone. Once it has run out the duration is back at 15,
    // ready for armour from another source.
    EXPECT_EQ(Hud().currentCd, 15);

    Player().ArmorBuff = true; // As a respawn gives it.
    RunFor(7.5);
    // The bar eases after its target, and so lags a little behind it.
    EXPECT_NEAR(Hud().imageFill->fillAmount, 0.5f, 0.06f) << "the usual armour lasts fifteen seconds";
    RunFor(7.6);
    EXPECT_FALSE(Player().ArmorBuff);

    // A tap during a pause must not ask for an ad, so the list still holds the single offer from
    // the start of the test.
    Game().GamePause = true;
    ui.Tap("ShieldOffer");
    EXPECT_THAT(ads->offers, ElementsAre("btn_shield_ingame"));
}

TEST_F(HudMatch, TheAmmunitionAndBazookaOffersArmThePlayer) {
    Play(GameMod::Normal);
    // Counts the rounds in the ammunition profile, not those in the gun's reserve field that the
    // shooting tests watch.
    const auto rounds = [] { return Player().playerInvent->items.at(0).As<Ferrox::Firearm>()->AmmoProfile->amount; };
    const int before = rounds();
    ui.Tap("AmmoOffer");
    ads->Watch();
    EXPECT_EQ(rounds(), before + 12);

    ui.Tap("BazookaOffer");
    ads->Watch();
    // The gun changes hands over a few frames, so the held kind is read after a short wait.
    RunFor(0.3);
    EXPECT_EQ(HeldKind(), ItemType::Bazooka);
    // The player's damage must follow the new gun, whose entry has the id 13.
    EXPECT_EQ(Player().Damage, Data().FindGun(13)->Damage);
    EXPECT_THAT(ads->offers, ElementsAre("btn_armor_ingame", "btn_pazoka_ingame"));
}

TEST_F(HudMatch, AnAdThatEndsAfterItsMatchRewardsNobody) {
    Play(GameMod::Normal);
    ui.Tap("ShieldOffer");
    // A new match replaces the old one while the ad is still open. The reward belongs to the first
    // player and must not reach the second.
    Play(GameMod::Normal);
    ads->Watch();
    EXPECT_FALSE(Player().ArmorBuff);
}

TEST_F(HudMatch, TheHintButtonGoesWhenNothingIsLeftToShow) {
    UseLevers();
    Play(GameMod::Jumpscare);
    // The layout has two levers, so two hints at most are asked for. The loop ends sooner if the
    // button has already gone.
    for (int hints = 0; hints < 2 && ui.IsShown("Tools/Hint"); ++hints) {
        ui.Tap("Tools/Hint");
        ads->Watch();
        Step();
        EXPECT_TRUE(ui.IsShown("Indicator/Pointer"));
    }
    EXPECT_EQ(ads->offers.front(), "btn_hint_ingame");
    EXPECT_FALSE(ui.IsShown("Tools/Hint"));

    // With a count of 0 the text in the world is switched off, while the one on the HUD still
    // shows the tally.
    Hud().SetWaypointCount("2/2", 0);
    EXPECT_EQ(ui.TextOf("Objectives"), "2/2");
    EXPECT_FALSE(Hud().waypointCounterText3D->IsActiveAndEnabled());
}

TEST_F(HudMatch, APointerSitsOnItsTargetOrOnTheEdgeTowardsIt) {
    arena.monsters = 9; // Too many to be pointed out themselves.
    Play(GameMod::Normal);
    const Rect area = RectTransform::Of(ui.Find("Indicator")).ScreenRect();
    const Vec3 eye = Game().plCam->GetTransform().Position();
    SceneObject& target = SceneObject::Create("Target");
    AddObjectiveMarker(target);
    // Places the target relative to the camera and steps one frame, so that the pointer has moved
    // before its position is read.
    const auto pointerFor = [&](Vec3 offset) {
        target.GetTransform().SetPosition(eye + offset);
        Step();
        return ui.Find("Indicator/Pointer").GetTransform().Position();
    };
    // Straight ahead, the pointer lies in the middle of the screen, within five pixels, and gives
    // the distance of 20 as 20 m.
    EXPECT_TRUE(Near(pointerFor({0, 0, 20}), {Screen::Size() / 2.0f, 0}, 5));
    EXPECT_EQ(ui.TextOf("Pointer"), "20 m");
    // Out of view, the pointer is held at the border: far to the right gives the right edge, left
    // and slightly behind the left edge, and straight behind the bottom edge.
    EXPECT_NEAR(pointerFor({20, 0, 2}).x, area.max.x, 1);
    EXPECT_NEAR(pointerFor({-20, 0, -2}).x, area.min.x, 1);
    EXPECT_NEAR(pointerFor({0, 0, -20}).y, area.min.y, 1);
    target.SetActive(false);
    Step();
    EXPECT_FALSE(ui.IsShown("Indicator/Pointer"));
}

TEST_F(HudMatch, AHitFlashesAndLowHealthTurnsRed) {
    Play(GameMod::Normal);
    const StatsController& stats = *Hud().statsControllerUI;
    // Two hits bracket the change of colour: 100 less 49.5 is 50.5 and still green, and the next
    // 0.5 brings it to exactly 50, which is red.
    Player().TakenDamage(49.5f, nullptr);
    EXPECT_EQ(ui.TextOf("Health"), "50.5");
    EXPECT_EQ(stats.heartImg->sprite, stats.greenHeart);
    EXPECT_TRUE(ui.IsShown("HitFlash"));
    RunFor(0.15);
    EXPECT_FALSE(ui.IsShown("HitFlash"));
    Player().TakenDamage(0.5f, nullptr);
    EXPECT_EQ(ui.TextOf("Health"), "50");
    EXPECT_EQ(stats.heartImg->sprite, stats.redHeart);
    // A third of the remaining 50 goes, and the text keeps the fraction to seven significant
    // digits instead of rounding to a whole number.
    Player().TakenDamage(50.0f / 3, nullptr);
    EXPECT_EQ(ui.TextOf("Health"), "33.33334");
}

TEST_F(HudMatch, TheScoreboardRewritesOneRowAndSortsOnRequest) {
    Play(GameMod::Normal);
    const auto rows = Hud().board->GetComponentsInChildren<Text>();
    ASSERT_EQ(std::ssize(rows), Game().numberHuman);
    // The name before the space, kept so that the row can be recognised after its score has
    // changed and after the sort.
    const std::string third = rows[2]->text.substr(0, rows[2]->text.find(' '));
    Gloomers().front()->TakenDamage(1000, Player());
    Hud().board->UpdateKillCountBoard(120, 2);
    // There is no row 99. The call must do no harm, and the rows checked below keep their values.
    Hud().board->UpdateKillCountBoard(5, 99);
    EXPECT_EQ(rows[0]->text, "You 10");
    EXPECT_EQ(rows[2]->text, third + " 120");

    // This call also sorts, with the lowest score first: 0, then the player's 30, then 120. The
    // update without a sort left the rows where they were.
    Hud().board->UpdateKillCountBoardSort(30, 0);
    EXPECT_THAT(rows.front()->text, ::testing::EndsWith(" 0"));
    EXPECT_EQ(rows[rows.size() - 2]->text, "You 30");
    EXPECT_EQ(rows.back()->text, third + " 120");
}

TEST_F(HudMatch, SettingsStopTheMatchAndLeadHome) {
    Play(GameMod::Normal);
    ui.Tap("OpenSettings");
    const float stoppedAt = Hud().timeCount;
    RunFor(1);
    // The margin of 0.02 s allows for about a frame, where a running clock would have lost a full
    // second.
    EXPECT_NEAR(Hud().timeCount, stoppedAt, 0.02f);
    ui.Tap("Settings/Resume");
    RunFor(1);
    EXPECT_LT(Hud().timeCount, stoppedAt - 0.9f);

    ui.Tap("OpenSettings");
    ui.Tap("Settings/Leave");
    EXPECT_TRUE(IsGoingHome());
    EXPECT_EQ(Preferences::GetInt("BackMenu"), 1);
    // Leaving through the settings is reported as a level that was skipped.
    EXPECT_THAT(Reported("level_end"), HasSubstr("skip"));
}

TEST_F(HudMatch, TheBannerShowsWhileTheNetworkIsAway) {
    Play(GameMod::Normal);
    // Goes away and comes back, so the banner must also disappear again.
    for (const bool reachable : {false, true}) {
        Device::Current().networkReachable = reachable;
        Step();
        EXPECT_EQ(ui.IsShown("Offline"), !reachable);
    }
}

} // namespace
} // namespace gloomers
