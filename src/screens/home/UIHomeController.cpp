/*
 * Keeps the home screen current and leads from it into a match. Rank, gold and the network notice
 * are refreshed every frame, while the rating and weapon pack popups depend on a play counter in
 * the preferences, which PlayGame raises. The weapon pack also waits until the boot's unload
 * operation is done. The current instance sits in a slot of the World, where other screens can
 * reach it.
 */
#include "screens/home/UIHomeController.h"

#include "ads/game/AdsManager.h"
#include "ads/remote/FireBaseBridge.h"
#include "engine/platform/Device.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/audio/AudioManager.h"
#include "match/data/DataManager.h"
#include "screens/boot/SceneManagerHelper.h"
#include "screens/home/offers/UIGunPack.h"
#include "screens/home/offers/UIRateUs.h"
#include "screens/tutorial/HomeTutorial.h"

namespace gloomers {
namespace {

constexpr std::string_view PlayCounter = "PlayCounter";
constexpr std::string_view BackMenu = "BackMenu";
constexpr int PlaysPerRateUs = 2;
constexpr int PlaysPerGunPack = 5;
constexpr int ShopTutorialGold = 1000;

struct HomeSlot {
    Ref<UIHomeController> instance;
};

bool PlayCountIsMultipleOf(int plays) {
    // The key is tested first because a missing counter read as 0 would pass as a multiple of
    // anything. A count of 10 satisfies both 2 and 5.
    return Preferences::HasKey(PlayCounter) && Preferences::GetInt(PlayCounter) % plays == 0;
}

} // namespace

Ref<UIHomeController> UIHomeController::Instance() {
    return World::Current().Slot<HomeSlot>().instance;
}

void UIHomeController::OnCreate() {
    World::Current().Slot<HomeSlot>().instance = this;
}

void UIHomeController::OnStart() {
    OnLoadHome();
    ShowInterAfterBack();
    // A gun handed over for an earlier match is not carried into the next one; the loadout's
    // selector writes a new choice.
    DataManager::Instance()->playerData.PlayerGunSelected = nullptr;
    AudioManager::Instance()->Play("BG1");
}

void UIHomeController::OnUpdate() {
    ShowRankIcon();
    ShowGoldTxt();
    InternetChecking();
}

void UIHomeController::OnApplicationFocus(bool focused) {
    // A scale of 0 stops game time while the game is out of focus. Pausing comes through here too,
    // with its flag inverted.
    Time::SetScale(focused ? 1 : 0);
}

void UIHomeController::PlayGame() {
    const Ref<DataManager> data = DataManager::Instance();
    const MapData* map = data->SelectedMap();
    // Tested before anything is written, so a play without a map is neither counted nor logged as
    // a level start.
    if (!map) {
        Log::Error("There is no map named \"{}\" to play", data->playerData.MapSelected);
        return;
    }
    Preferences::SetInt("MusicBG", Preferences::GetInt("Music"));
    Preferences::SetInt(PlayCounter, Math::TruncateToInt(Preferences::GetInt(PlayCounter) + 1.0));
    KEVO::FireBaseBridge::Instant().LogLevelStart(1, map->MapID + 1);
    StartRoutine(SceneManagerHelper::Ins().StartLoadScene(map->MapName));
}

void UIHomeController::ShowRateUs() {
    if (!PlayCountIsMultipleOf(PlaysPerRateUs))
        return;
    if (Preferences::GetInt(UIRateUs::RatedKey) == 0) {
        Preferences::SetInt(UIRateUs::RatedKey, 0);
        rateUs->GetObject().SetActive(true);
    }
}

void UIHomeController::ShowGunPack() {
    if (PlayCountIsMultipleOf(PlaysPerGunPack) && gunPack->HasNewGun())
        gunPack->GetObject().SetActive(true);
}

void UIHomeController::ShowInterAfterBack() {
    // The flag is cleared before the ad is requested, so one return from a match asks for one
    // interstitial.
    if (Preferences::GetInt(BackMenu) == 1) {
        Preferences::SetInt(BackMenu, 0);
        BackToAds();
    }
}

void UIHomeController::ShowRankIcon() {
    for (const Ref<Image>& badge : {rankIcon, rankIconBot})
        if (badge && badge->IsActiveAndEnabled())
            badge->sprite = DataManager::Instance()->GetPlayerRankIcon();
}

void UIHomeController::ShowGoldTxt() {
    const Ref<DataManager> data = DataManager::Instance();
    gold->text = std::to_string(data->StoredGold());
    // The label shows the stored gold, but this test uses the live record. Until shopTutorial is
    // set it holds on every frame with 1000 gold or more, which also keeps the rating popup
    // closed.
    if (!data->playerModel.shopTutorial && data->playerData.Gold >= ShopTutorialGold) {
        homeTutorial->GetObject().SetActive(true);
        homeTutorial->ShowTutorial(HomeTutorialType::shop);
        rateUs->GetObject().SetActive(false);
    }
}

void UIHomeController::InternetChecking() {
    internetUI->SetActive(!Device::Current().networkReachable);
}

void UIHomeController::OnLoadHome() {
    StartRoutine(AwaitLoadingScreen());
}

Routine UIHomeController::AwaitLoadingScreen() {
    // The operation is null until the boot hands it over, so both null and unfinished keep this
    // waiting. A finished one left from the boot lets a later visit straight through.
    co_await Until{[] {
        const Scenes::Operation& unload = SceneManagerHelper::Ins().AsyncOperation;
        return unload && unload->isDone;
    }};
    ShowGunPack();
}

void UIHomeController::BackToAds() {
    AdsManager::Instance()->ShowInterstitial(false);
}

void UIHomeController::ChangeTeamHandler(const std::string& team) {
    Preferences::SetString("TeamPlayer", team);
}

void UIHomeController::HandlerModSelector(int val) {
    const auto mode = static_cast<GameMod>(val);
    // The cast takes any number, so the modes are compared by name; Jumpscare falls back to Normal
    // as well.
    const bool offered = mode == GameMod::DeathMatch || mode == GameMod::Maze;
    DataManager::Instance()->playerData.PlayerModSelected = offered ? mode : GameMod::Normal;
}

} // namespace gloomers
