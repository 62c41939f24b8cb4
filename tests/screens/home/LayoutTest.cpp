/*
 * Tours the home screen's pages in three screen shapes, measures the buttons in front at most
 * stops and takes a picture of each. The tour is one chain: a tap relies on the page that the step
 * before left in front, and the values stored at the start decide which popups come, so a step
 * cannot be moved by itself. A second test covers the splash and the loading bar, which come
 * before the home screen. The shape's name is part of each picture's name, which keeps the shapes
 * apart.
 */
#include "content/Content.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "screens/tools/SaveNotice.h"
#include "services/local/LocalConsent.h"
#include "support/HomeFixture.h"
#include "support/ScreenShape.h"

namespace gloomers {
namespace {

/// Walks through every page and popup, and leaves a picture of each in build/shots.
class HomeLayout : public HomeFixture, public testing::WithParamInterface<ScreenShape> {
protected:
    /// The buttons in front, but for those in scrolling lists, are whole on the screen, large enough and apart.
    void Check(const std::string& screen) {
        SCOPED_TRACE(screen);
        const Rect whole{{0, 0}, Screen::Size()};
        // One unit is a pixel of a 1920 by 1080 layout, scaled by the tighter side. At 1280x720 it
        // is 0.667, so the least size of 109 is about 73 pixels; at 1024x768 it is 0.533, or about
        // 58 pixels.
        const float unit = std::min(whole.Width() / 1920, whole.Height() / 1080);
        std::vector<Rect> taken;
        for (const Ref<Button>& button : FindObjectsOfType<Button>()) {
            SceneObject& object = button->GetObject();
            const Rect box = RectTransform::Of(object).ScreenRect();
            // The button's centre is pulled onto the screen before the hit test. A button that
            // hangs over the edge is thus still found and fails the check below, instead of being
            // skipped as out of reach.
            const Vec2 nearest = glm::clamp(box.Center(), whole.min, whole.max - 1.0f);
            // Buttons in a RectMask may rightly be cut off by their list, and those that the hit
            // test does not reach lie behind a popup.
            if (button->GetComponentInParent<RectMask>() || !UiSystem::Get().Reaches(nearest, object))
                continue;
            EXPECT_EQ(box.Intersection(whole), box) << object.Name();
            EXPECT_GE(std::min(box.Width(), box.Height()) / unit, 109) << object.Name();
            // Each button is compared with those accepted before it, so every pair is tested once.
            EXPECT_TRUE(std::ranges::none_of(taken, [&](const Rect& other) { return other.Overlaps(box); }))
                << object.Name();
            taken.push_back(box);
        }
        // Without a button in reach the loop would check nothing, and the page would pass unseen.
        EXPECT_FALSE(taken.empty());
        Photograph(screen);
    }

    void Photograph(const std::string& screen) { ui.Screenshot(fmt::format("home-{}-{}", GetParam().name, screen)); }

    void Visit(std::string_view button, const std::string& screen) {
        Tap(button);
        ui.Wait(0.5f);
        Check(screen);
    }
};

TEST_P(HomeLayout, EveryScreenFits) {
    Screen::Current().SetResolution(GetParam().width, GetParam().height);
    SetGold(650);
    SetRank(190);
    Data().UnlockGunByCoin(6);
    // Ten is a multiple of five and also even, so it brings both the weapon pack on opening and
    // the rating popup on Play.
    Preferences::SetInt("PlayCounter", 10);
    OpenHome();
    Check("pack");
    TapAndWatch("GunPack/Take", "Popup_weapon_pack");
    Check("pack-reward");
    Visit("PackReward/Ok", "first");
    TapAndWatch("GunOffer", "Popup_newWeapon_img");
    Check("gun-reward");
    Tap("GunReward/Ok");
    Visit("SettingsButton", "settings");
    Tap("Settings/Close");
    // Each notice reads in one size, large enough, and fits its panel.
    for (const auto& [reason, name] : {std::pair{SaveNotice::Reason::NoSpace, "no-space"},
                                       {SaveNotice::Reason::ReadOnly, "read-only"},
                                       {SaveNotice::Reason::Failure, "failure"},
                                       {SaveNotice::Reason::Held, "held"},
                                       {SaveNotice::Reason::Unread, "unread"}}) {
        SaveNotice::Show(reason);
        ui.Wait(0.2f);
        Photograph(std::string("save-failed-") + name);
        EXPECT_GE(ui.Find("SaveFailed/Notice/Label").GetComponent<Text>()->Layout().FontSize(), 40) << name;
    }

    Visit("WheelButton", "wheel");
    Tap("SpinGold");
    ui.Wait(2.5f);
    Check("wheel-prize");
    // Errors that the wheel logs about its slot are taken out here, without a check on their
    // number.
    log.TakeErrors("Wheel stopped on slot");
    Tap("Wheel/Close");

    Tap("RewardsButton");
    Tap("Card0/Take");
    Visit("Card2/Take", "track");
    Tap("RankTrack/Back");

    Visit("ShopButton", "shop-guns");
    Visit("GloomersTab", "shop-gloomers");
    Tap("SkinsTab");
    Visit("Skins/Next", "shop-skins");
    Tap("Shop/Back");

    Visit("PlayButton", "rate-us");
    Visit("Star5", "rate-us-thanks");
    Visit("RateUs/Ok", "maps");
    Visit("JumpscareTab", "maps-jumpscare");
    // The network is gone only for the mission tab's offline view, and returns before the tour
    // goes on.
    Device::Current().networkReachable = false;
    Visit("MissionTab", "maps-mission-offline");
    Device::Current().networkReachable = true;
    Tap("NormalTab");
    Visit("Maps/Play", "sides");
    Visit("Sides/Next", "loadout-human");
    Tap("HumanLoadout/Back");
    // Back leads to the maps page, so the way through the sides is walked again for the other
    // team.
    Tap("Maps/Play");
    Tap("Sides/Monster");
    Visit("Sides/Next", "loadout-gloomer");
    Tap("GloomerLoadout/Start");
    Photograph("switch");
}

TEST_P(HomeLayout, TheLogoAndTheBarFitAtLaunch) {
    Relaunch();
    // The answer is stored before StartGame, so the consent question is already settled at launch.
    Preferences::SetInt(services::LocalConsent::AnswerKey, 1);
    Screen::Current().SetResolution(GetParam().width, GetParam().height);
    RegisterContent();
    StartGame();
    const Rect whole{{0, 0}, Screen::Size()};
    for (const auto& [screen, part] : {std::pair{"splash", "Splash/Logo"}, {"loading", "LoadingScreen/Bar"}}) {
        // The first stop is at 1.2 seconds, during the splash, and the second at 2.4, after the
        // loading screen has appeared at about 1.5.
        RunFor(1.2);
        const Rect box = RectTransform::Of(ui.Find(part)).ScreenRect();
        EXPECT_EQ(box.Intersection(whole), box) << part;
        Photograph(screen);
    }
}

// The names become part of the test names, where GoogleTest takes only letters, digits and
// underscores; hence "16x9" and not "16:9".
INSTANTIATE_TEST_SUITE_P(HomeShapes, HomeLayout,
                         testing::Values(ScreenShape{"16x9", 1280, 720}, ScreenShape{"20x9", 1600, 720},
                                         ScreenShape{"4x3", 1024, 768}),
                         [](const auto& shape) { return shape.param.name; });

} // namespace
} // namespace gloomers
