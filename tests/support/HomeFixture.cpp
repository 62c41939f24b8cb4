/*
 * Starts the whole game for a test and gives it short steps for playing from the home screen. Boot
 * prepares the stored answer, the scripted ads and the player's progress, and OpenHome then loads
 * the scene; Restart does both again after a relaunch. The tapping helpers wait after each tap so
 * that the next step meets a settled screen.
 */
#include "support/HomeFixture.h"

#include "ads/remote/FireBaseBridge.h"
#include "content/Content.h"
#include "content/boot/BootContent.h"
#include "engine/storage/Preferences.h"
#include "screens/boot/SceneManagerHelper.h"
#include "services/local/LocalConsent.h"

#include <algorithm>
#include <sstream>

namespace gloomers {
namespace {

// Time given to a screen after it opens or is tapped.
constexpr float SettleSeconds = 0.5f;

} // namespace

void HomeFixture::Boot() {
    Preferences::SetInt(services::LocalConsent::AnswerKey, 1);
    RegisterContent();
    // It comes first, so the real facade is the second instance and gives way.
    SceneObject& facade = SceneObject::Create("ScriptedAds");
    // Keeps the facade through scene loads, since `ads` is used long after Home has replaced the
    // boot scene.
    DontDestroyOnLoad(facade);
    ads = facade.AddComponent<ScriptedAds>();
    BootWithoutScreens();
    PlayerModel& progress = Data().playerModel;
    progress.startTutorial = progress.shopTutorial = progress.trophyTutorial = true;
}

void HomeFixture::OpenHome() {
    Scenes::Current().LoadNow("Home");
    ui.Wait(SettleSeconds);
}

// Boot makes a new ads facade and sets `ads` to it, so a test must not hold on to the old one.
void HomeFixture::Restart() {
    Relaunch();
    Boot();
    OpenHome();
}

void HomeFixture::Tap(std::string_view path) {
    ui.Tap(path);
    ui.Wait(SettleSeconds);
}

void HomeFixture::ScrollAndTap(std::string_view list, std::string_view item, Vec2 direction) {
    const std::string path = fmt::format("{}/{}", list, item);
    // Checks before each drag, so an item already in reach is tapped without scrolling. After 30
    // drags the tap is tried anyway.
    for (int drags = 0; drags < 30 && !ui.CanTap(path); ++drags) {
        ui.Drag(list, direction * 120.0f, 1);
        ui.Wait(1);
    }
    Tap(path);
}

void HomeFixture::TapAndWatch(std::string_view path, const std::string& placement) {
    // Forgets earlier offers, so that the check sees only what this tap asked for.
    ads->offers.clear();
    Tap(path);
    ASSERT_THAT(ads->offers, testing::ElementsAre(placement));
    ads->Watch();
    ui.Wait(SettleSeconds);
}

void HomeFixture::SetGold(int gold) {
    Player().Gold = gold;
    Data().SavePlayerData();
}

void HomeFixture::SetRank(float rank) {
    Player().CurrentRank = rank;
    Data().SavePlayerData();
}

void HomeFixture::SetRemote(const std::string& key, const std::string& value) {
    // Replaces the whole file, so it holds one key at a time, such as {"key": "value"}. The fetch
    // is asynchronous, hence the wait for the value below.
    WriteFile("remote.json", fmt::format(R"({{"{}": "{}"}})", key, value));
    KEVO::FireBaseBridge::Instant().FetchDataAsync();
    ASSERT_TRUE(RunUntil([&] { return KEVO::FireBaseBridge::GetValueRemote(key).StringValue() == value; }));
}

std::string HomeFixture::RequestedScene() {
    return SceneManagerHelper::Ins().currentSceneName;
}

bool HomeFixture::Reported(const std::vector<std::string>& pieces) {
    return RunUntil([&] {
        std::istringstream lines(ReadFile("analytics.jsonl"));
        // One line must hold all the pieces, in whatever order. The file is read again on each
        // try, as the event may be written late.
        for (std::string line; std::getline(lines, line);)
            if (std::ranges::all_of(pieces, [&](const std::string& piece) { return line.find(piece) != line.npos; }))
                return true;
        return false;
    });
}

} // namespace gloomers
