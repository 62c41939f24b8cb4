/*
 * Raises the ad notice and the save notice over match and home screens in three screen shapes, and
 * measures that they hide none of the text below. Each fixture brings a screen up and hands it to
 * ExpectNoticesClear, which shows one notice after the other, samples it twice, takes a picture
 * and waits for it to go. The two test bodies walk through several screens in a row, so the order
 * of their taps and matches matters. The ad request relies on global state of the ad units and the
 * local ad server, set just before it.
 */
#include "ads/bridge/AdBridge.h"
#include "ads/bridge/KEVO_Data.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "screens/match/HudFixture.h"
#include "screens/match/UIRewardIngame.h"
#include "screens/tools/SaveNotice.h"
#include "services/local/LocalAdServer.h"
#include "support/HomeFixture.h"
#include "support/ScreenShape.h"

namespace gloomers {
namespace {

/// Asks the ad library for a rewarded ad that cannot be ready, with the notice, as every offer in the game does.
void AskForAMissingAd() {
    // Every rewarded unit is moved, not just the one at index 0 that is asked for below, so that
    // none of them is left on another network.
    for (KEVO::AdUnitData& unit : KEVO::KEVO_Data::Current().adUnits[KEVO::AD_TYPE::Reward])
        unit.network = KEVO::AD_NETWORK::Admob;
    // A load of a million seconds cannot end while a test runs, so the request finds no ad and
    // leads to the notice.
    services::LocalAdServer::Current().script.loadSeconds = 1e6f;
    KEVO::AdBridge::Instant().ShowAd(KEVO::AD_TYPE::Reward, 0, {}, /*isShowNoAd=*/true, "test");
}

/// Shows each kind of notice over the screen that is up, and requires it to lie in the safe area, on an opaque plate,
/// over no text of the screen, for as long as it can be read. Leaves a picture of each.
void ExpectNoticesClear(UiDriver& ui, const std::string& screen) {
    // The name is the object that TryFind and IsShown look for, as well as part of the trace and
    // of the picture's file name, so it has to match the notice's object exactly.
    const std::pair<const char*, std::function<void()>> notices[] = {
        {"NoAd", AskForAMissingAd},
        {"SaveFailed", [] { SaveNotice::Show(SaveNotice::Reason::Unread); }},
    };
    for (const auto& [name, show] : notices) {
        SCOPED_TRACE(fmt::format("{} on {}", name, screen));
        show();
        // The waits add up: the notice is measured 0.1 s and then 1 s after it is shown, while the
        // messages print the single wait, 0.9 for the second moment.
        for (const float wait : {0.1f, 0.9f}) {
            ui.Wait(wait);
            const Ref<SceneObject> notice = ui.TryFind(name);
            // A failed ASSERT leaves just this function, so the calling test still goes on to its
            // next screen.
            ASSERT_TRUE(notice) << "gone after " << wait << " s";
            const Rect place = RectTransform::Of(*notice).ScreenRect();
            // Cutting a rectangle to the safe area leaves it unchanged exactly when it lies wholly
            // inside.
            EXPECT_EQ(place.Intersection(Screen::SafeArea()), place) << "leaves the safe area";

            bool plateOpaque = false;
            UiSystem::Get().ForEachShown([&](const ShownGraphic& shown) {
                const Transform& transform = shown.graphic.GetTransform();
                // The notice's own graphics are handled apart, since its own words lie within its
                // place and would count as covered.
                if (transform.IsChildOf(notice->GetTransform())) {
                    // The plate is the graphic on the object with this name. Its opacity is the
                    // inherited tint times its own alpha, so 1 times 0.5 fails; if no such graphic
                    // is shown, the flag stays false and the check below fails.
                    if (transform.GetObject().Name() == "Notice")
                        plateOpaque = shown.tint.a * shown.graphic.color.a >= 0.999f;
                    return;
                }
                auto* text = dynamic_cast<Text*>(&shown.graphic);
                // Other graphics, empty texts and texts faded to nothing have no words that could
                // be hidden.
                if (!text || text->text.empty() || shown.tint.a <= 0)
                    return;
                const Rect ink = text->InkOn(shown);
                EXPECT_FALSE(ink.Overlaps(place)) << "covers \"" << text->text << "\" after " << wait << " s";
            });
            EXPECT_TRUE(plateOpaque) << "after " << wait << " s";
        }
        ui.Screenshot(fmt::format("notice-{}-{}", screen, name));
        // With the second already spent, this makes about five seconds, by which the notice must
        // be gone. It also keeps the first notice from being measured as part of the second.
        ui.Wait(4);
        EXPECT_FALSE(ui.IsShown(name)) << "stays";
    }
}

class MatchNotices : public HudFixture, public testing::WithParamInterface<ScreenShape> {
protected:
    MatchNotices() {
        UseShape(GetParam());
        Data().playerModel.endLevelCoinTutorial = true;
    }

    // The shape's name goes in front so that pictures from the three runs do not overwrite each
    // other, as in "notice-16by9-hud-NoAd".
    void Check(const std::string& screen) { ExpectNoticesClear(ui, fmt::format("{}-{}", GetParam().name, screen)); }
};

TEST_P(MatchNotices, ClearTheTextOfTheHudAndItsDeathResultAndPresentScreens) {
    for (const auto& [mode, team, screen] :
         {std::tuple{GameMod::Maze, "Human", "death-revive"}, std::tuple{GameMod::Normal, "Human", "death-gun"},
          std::tuple{GameMod::Normal, "Monster", "death-gloomer"},
          std::tuple{GameMod::Survival, "Human", "death-waves"}}) {
        // Mode and team decide which death screen comes up; all four have the same button, so one
        // wait serves them.
        Play(mode, team);
        Die();
        ui.WaitFor("Death/NoThanks");
        Check(screen);
    }
    Play(GameMod::DeathMatch);
    // Running out of time ends the match: here it brings the Win screen, and in the normal mode
    // below the Lose screen.
    Hud().timeCount = 0;
    ui.WaitFor("Win/NoThanks");
    Check("win");
    Play(GameMod::Normal);
    Hud().timeCount = 0;
    ui.WaitFor("Lose/NoThanks");
    Check("lose");
    Play(GameMod::Maze);
    Check("hud");
    Play(GameMod::Normal);
    Hud().rewardIngame->ShowPopup();
    ui.Wait(0.4f);
    Check("present");
}

// The suite has no prefix, and the shape's name ends each test's name, so it must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, MatchNotices,
                         testing::Values(ScreenShape{"16by9", 1280, 720, 0}, ScreenShape{"20by9", 1600, 720, 60},
                                         ScreenShape{"4by3", 1024, 768, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

class HomeNotices : public HomeFixture, public testing::WithParamInterface<ScreenShape> {
protected:
    HomeNotices() { UseShape(GetParam()); }

    // Leaves the page open after the check, so the caller has to close it or go back before it
    // taps something beneath.
    void Visit(std::string_view button, const std::string& screen) {
        Tap(button);
        ui.Wait(0.5f);
        ExpectNoticesClear(ui, fmt::format("home-{}-{}", GetParam().name, screen));
    }
};

TEST_P(HomeNotices, ClearTheTextOfThePagesAndPopupsWithOffers) {
    // Stored before the home opens. The pack popup is then the first thing up, so it is checked
    // and closed before the first page.
    Preferences::SetInt("PlayCounter", 10);
    OpenHome();
    ExpectNoticesClear(ui, fmt::format("home-{}-pack", GetParam().name));
    Tap("GunPack/Close");
    ExpectNoticesClear(ui, fmt::format("home-{}-first", GetParam().name));
    Visit("WheelButton", "wheel");
    Tap("Wheel/Close");
    Visit("ShopButton", "shop");
    // This tab lies inside the shop, which is why there is no step back before it.
    Visit("GloomersTab", "shop-gloomers");
    Tap("Shop/Back");
    Visit("PlayButton", "play");
}

INSTANTIATE_TEST_SUITE_P(, HomeNotices,
                         testing::Values(ScreenShape{"16by9", 1280, 720, 0}, ScreenShape{"20by9", 1600, 720, 60},
                                         ScreenShape{"4by3", 1024, 768, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace gloomers
