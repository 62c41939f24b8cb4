/*
 * Runs the HUD, its popups and the end screens on three screen shapes and checks that the shown
 * parts stay in the safe area and apart from each other. The constructor applies the shape before
 * a match begins. Each test then brings up a screen and hands ExpectTidy its name and a list of
 * parts, which are measured in screen space and compared pair by pair.
 */
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "screens/match/HudFixture.h"
#include "screens/match/UIRewardIngame.h"
#include "support/ScreenShape.h"

namespace gloomers {
namespace {

class HudLayout : public HudFixture, public ::testing::WithParamInterface<ScreenShape> {
protected:
    HudLayout() {
        UseShape(GetParam());
        arena.humans = 7;
        Data().playerModel.endLevelCoinTutorial = true;
    }

    /// Those of the parts that are shown lie in the safe area, and clear of each other. Leaves a picture.
    void ExpectTidy(const std::string& screen, const std::vector<std::string>& parts) {
        // Popups grow in over 0.3 s, so measuring after 0.4 s sees them at full size.
        RunFor(0.4);
        std::vector<std::pair<std::string, Rect>> placed;
        for (const std::string& name : parts) {
            const Ref<SceneObject> part = ui.TryFind("HUD/" + name);
            // A part that is not shown in this mode is skipped, which lets one long list serve all
            // seven matches.
            if (!part)
                continue;
            const Rect rect = RectTransform::Of(*part).ScreenRect();
            // The intersection equals the rectangle only when no edge sticks out of the safe area.
            EXPECT_EQ(rect.Intersection(Screen::SafeArea()), rect) << name << " leaves the safe area";
            // Each part is compared with those placed before it, so a pair is tested once: four
            // parts give six comparisons.
            for (const auto& [otherName, other] : placed)
                EXPECT_FALSE(rect.Overlaps(other)) << name << " overlaps " << otherName;
            placed.emplace_back(name, rect);
        }
        // Without this a misspelt list would pass, since unknown names are skipped. At least three
        // parts must have been found.
        EXPECT_GT(placed.size(), 2u);
        ui.Screenshot(fmt::format("hud-{}-{}", GetParam().name, screen));
    }
};

TEST_P(HudLayout, NothingOverlapsInAnyModeWithEverythingShown) {
    const std::pair<GameMod, std::string> matches[] = {{GameMod::Normal, "Human"},       {GameMod::Normal, "Monster"},
                                                       {GameMod::DeathMatch, "Human"},   {GameMod::Survival, "Human"},
                                                       {GameMod::InfinityMaze, "Human"}, {GameMod::Maze, "Human"},
                                                       {GameMod::Jumpscare, "Human"}};
    for (const auto& [mode, team] : matches) {
        if (mode == GameMod::Jumpscare)
            UseLevers();
        Play(mode, team);
        // The next lines force the parts that a fresh match keeps hidden: armour, boost, interact
        // button, offline banner and a stick in use. The finger on the stick is not lifted, so the
        // stick is still pushed when the picture is taken.
        Player().ArmorBuff = true;
        Hud().rewardIngame->OnSpeedUp();
        Hud().ShowInteractButton();
        Device::Current().networkReachable = false;
        ui.MoveBy(ui.PressAt(RectTransform::Of(ui.Find("MoveStick/Base")).ScreenRect().Center()), {0, 60});
        ExpectTidy(fmt::format("mode{}-{}", static_cast<int>(mode), team),
                   {"OpenSettings", "Health",   "Armor",          "Boost",   "Scores",     "Clock",
                    "Wave",         "WaveBar",  "Objectives",     "Enemies", "Tools/Hint", "Overview",
                    "SwitchCamera", "Offers",   "MoveStick/Base", "Gun",     "Stamina",    "Offline",
                    "Bomb",         "Interact", "Fire",           "Aim",     "Jump"});
    }
}

TEST_P(HudLayout, PopupsAndEndScreensFit) {
    Play(GameMod::Survival);
    Hud().rewardIngame->ShowPopup();
    ExpectTidy("present", {"Banner", "Present/Heal", "Present/SpeedUp", "Present/Prize", "Present/Close"});
    Die();
    // The refusal button is waited for so that it is measured along with the rest.
    ui.WaitFor("Death/NoThanks");
    ExpectTidy("death", {"Banner", "Verdict", "GunOffer", "NoThanks", "Restart", "PlayOn"});
    for (const auto& [mode, team, offer] :
         {std::tuple{GameMod::Normal, "Monster", "GloomerOffer"}, std::tuple{GameMod::Maze, "Human", "ReviveOffer"}}) {
        Play(mode, team);
        Die();
        ui.WaitFor("Death/NoThanks");
        ExpectTidy(fmt::format("death-{}", offer), {"Banner", "Verdict", offer, "NoThanks", "Restart"});
    }
    Play(GameMod::DeathMatch);
    // Running out of time ends the match: here it brings the win screen, in the Normal match below
    // the losing one.
    Hud().timeCount = 0;
    ui.WaitFor("Win/NoThanks");
    ExpectTidy("win", {"Banner", "Prizes", "Bands", "Claim", "NoThanks", "Home"});
    Play(GameMod::Normal);
    ui.Tap("OpenSettings");
    ExpectTidy("paused", {"Banner", "Switches", "Leave", "Resume"});
    ui.Tap("Resume");
    Hud().timeCount = 0;
    ui.WaitFor("Lose/NoThanks");
    ExpectTidy("lose", {"Banner", "Prizes", "Bands", "Claim", "NoThanks", "Restart"});
}

INSTANTIATE_TEST_SUITE_P(Hud, HudLayout,
                         ::testing::Values(ScreenShape{"16by9", 1280, 720, 0}, ScreenShape{"20by9", 1600, 720, 60},
                                           ScreenShape{"4by3", 1024, 768, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace gloomers
