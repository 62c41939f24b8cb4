/*
 * Drives the real game through its screens for the play tests. Launch starts it and ends on the
 * home screen, EnterMap goes from there into a match, and GoHome returns from wherever the game
 * is. All three work through Tap and TryTap, which let the screen settle after each touch.
 */
#include "play/PlayFixture.h"

#include "content/Content.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scenes.h"

namespace gloomers {
namespace {

constexpr float SettleSeconds = 0.5f;

/// Every button that leads towards the home screen without an ad, those on top first.
constexpr std::string_view WaysOut[] = {
    "ConsentForm/Accept", "FullScreenAd/Close", "Ok",   "Later", "Settings/Leave", "NoThanks", "Close",
    "Briefing/Go",        "OpenSettings",       "Back",
};

} // namespace

PlayFixture::~PlayFixture() {
    // Quits first, so that messages logged on the way out are taken as well.
    Quit();
    // Written at the error level when nothing is wrong.
    log.TakeErrors("Wheel stopped on slot");
    log.TakeErrors("Bitten: ");
}

void PlayFixture::Launch(const std::function<void()>& prepare) {
    Relaunch();
    // Reset on every launch; a test that wants a touchscreen sets it afterwards.
    Device::Current().hasTouchscreen = false;
    RegisterContent();
    if (prepare)
        prepare();
    StartGame();
    ASSERT_TRUE(GoHome());
}

bool PlayFixture::GoHome() {
    constexpr int MostTries = 200;
    for (int tries = 0; tries < MostTries; ++tries) {
        ui.Wait(SettleSeconds);
        // The scene alone is not enough, since a popup may still cover the button.
        if (IsInScene("Home") && ui.CanTap("PlayButton"))
            return true;
        if (ui.IsShown("Claim/Lesson")) // The first bonus is free, and comes before anything else.
            TryTap("Claim");
        // Taps one way out at most, then looks again, because the tap may have changed what is
        // shown. The order of the list decides between several.
        for (const std::string_view way : WaysOut)
            if (TryTap(way))
                break;
    }
    return false;
}

void PlayFixture::EnterMap(const std::string& sceneName, const std::string& side) {
    // Kept to the end of the method, since found points into it.
    const auto maps = Data().GetMapData();
    const auto found = std::ranges::find(maps, sceneName, &MapData::MapName);
    // An assertion here only leaves this method, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop as well.
    ASSERT_NE(found, maps.end());
    Tap("PlayButton");
    ui.Wait(1);
    TryTap("RateUs/Later");
    ChooseMap(*found);

    // The condition also does the work: each check taps whichever step is on screen, so steps that
    // a map skips cost nothing.
    const bool arrived = RunUntil(
        [&] {
            if (TryTap("Sides/" + side))
                Tap("Sides/Next");
            // Stops at the first button that can be tapped, so one check makes at most one of
            // these taps.
            TryTap("Maps/Play") || TryTap("HumanLoadout/Start") || TryTap("GloomerLoadout/Start") ||
                TryTap("FullScreenAd/Close");
            return IsInScene(sceneName);
        },
        20);
    ASSERT_TRUE(arrived) << testing::PrintToString(ui.ShownTexts());
}

void PlayFixture::ChooseMap(const MapData& map) {
    const std::string tab = map.MapMod == GameMod::Normal      ? "Normal"
                            : map.MapMod == GameMod::Jumpscare ? "Jumpscare"
                                                               : "Mission";
    const std::string card = tab + "List/" + map.MapName;
    Tap(tab + "Tab");
    // Cards out of view cannot be tapped, so the list is dragged left 150 at a time, up to 20
    // times.
    for (int drags = 0; drags < 20 && !ui.CanTap(card); ++drags) {
        ui.Drag(tab + "List", {-150, 0}, 0.5f);
        ui.Wait(1);
    }
    // The card's own tap is enough for an unlocked map; a locked one needs the ad first.
    WatchAdFor(card, [&] { return Data().playerData.MapSelected == map.MapName; });
}

void PlayFixture::WatchAdFor(std::string_view button, const std::function<bool()>& isGranted) {
    // An ad may not be ready yet, or fail; a player taps again.
    for (int taps = 0; taps < 20; ++taps) {
        Tap(button);
        TryTap("FullScreenAd/Reward");
        TryTap("FullScreenAd/Continue");
        // Asked only after a tap, so the button is tapped at least once even if the condition
        // already holds.
        if (isGranted())
            return;
        TryTap("Ok");
        ui.Wait(3);
    }
    FAIL() << button << " grants nothing";
}

void PlayFixture::Tap(std::string_view path) {
    ui.WaitFor(path);
    ui.Tap(path);
    ui.Wait(SettleSeconds);
}

bool PlayFixture::TryTap(std::string_view path) {
    // Tap would wait for the object, so this asks first and returns at once.
    if (!ui.CanTap(path))
        return false;
    Tap(path);
    return true;
}

void PlayFixture::Shoot(const std::string& name) {
    ui.Screenshot("play/" + name);
}

bool PlayFixture::IsInScene(std::string_view name) {
    return Scenes::Current().ActiveName() == name;
}

} // namespace gloomers
