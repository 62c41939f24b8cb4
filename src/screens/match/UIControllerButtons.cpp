// The HUD's offers and its ways home.
#include "screens/match/UIController.h"

#include "ads/game/AdsManager.h"
#include "ads/remote/FireBaseBridge.h"
#include "engine/scene/Showing.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "match/actors/CharacterStats.h"
#include "match/data/DataManager.h"
#include "match/driver/GameManager.h"
#include "match/objectives/CountItem.h"
#include "match/objectives/Waypoint.h"
#include "match/objectives/WaypointContainer.h"
#include "screens/match/MatchExit.h"
#include "screens/match/StatsController.h"
#include "screens/tools/RewardedOffer.h"
#include "shooter/inventory/Inventory.h"

#include <algorithm>

namespace gloomers {
namespace {

using KEVO::LevelState;
using Vandor::GameManager;

constexpr int BazookaGunId = 13;
// Seconds between the offer's callback and the granting of the gun.
constexpr float BazookaDelay = 0.1f;

// Works for any objective with a `highlighted` member. A missing entry counts as highlighted, so
// it cannot keep the hint button alive, and an empty list gives true.
template <class Objective>
bool AllHighlighted(const std::vector<Ref<Objective>>& objectives) {
    return std::ranges::all_of(objectives, [](const Ref<Objective>& each) { return !each || each->highlighted; });
}

/// Tells the home screen that the player comes from a match.
void NoteReturnToMenu() {
    Preferences::SetInt("BackMenu", 1);
}

} // namespace

// Polled by OnUpdate. It only ever hides the button; ActiveUI is what shows it at the start.
void UIController::ShowHintUI() {
    const GameManager& game = GameManager::Ins();
    if (game.Mod != GameMod::Jumpscare || !game.generators)
        return;
    const WaypointContainer& level = *game.generators;
    // A hint has nothing more to reveal when no objective is left or each one is highlighted
    // already. With two left and a list of two highlighted waypoints and one missing entry, the
    // button goes.
    if (level.remain <= 0 ||
        (level.useCountItem ? AllHighlighted(level.countItems) : AllHighlighted(level.waypointItems)))
        HideHintUI();
}

void UIController::ShowHint() {
    OfferForAd(*this, "btn_hint_ingame", [] { GameManager::Ins().ShowHint(); });
}

void UIController::HideHintUI() {
    ShowIfSet(hint, false);
}

void UIController::GetShieldByAd(bool reward) {
    // Tested when the button is pressed, before the advertisement, and not again when it ends.
    if (GameManager::Ins().GamePause || GameManager::Ins().isGameOver)
        return;
    OfferForAd(*this, "btn_shield_ingame", [this, reward] {
        // The flag chooses both the starting time and the divisor in CountDownFillArmor, so the
        // two must change together: 60 of 60 seconds is a full bar, as is 15 of 15. The time is
        // set, not added, so a second shield starts afresh.
        isRewardAdShield = reward;
        currentCd = reward ? AdShieldSeconds : ArmorSeconds;
        GameManager::Ins().playerStats->ArmorBuff = true;
    });
}

void UIController::GetArmosByAd() {
    OfferForAd(*this, "btn_armor_ingame", [] { GameManager::Ins().playerStats->AddBulletRewards(); });
}

void UIController::GetBazookaByAd() {
    OfferForAd(*this, "btn_pazoka_ingame",
               [this] { Invoke("GetBazokaAfterAds", BazookaDelay, [this] { GetBazokaAfterAds(); }); });
}

// A gun takes four steps: the inventory item, the icon, the damage and the shoot button. The
// catalogue is asked first, so a missing entry changes nothing.
void UIController::GetBazokaAfterAds() {
    const GunData* bazooka = DataManager::Instance()->FindGun(BazookaGunId);
    if (!bazooka) {
        Log::Error("The gun catalogue has no bazooka (id {})", BazookaGunId);
        return;
    }
    CharacterStats& player = *GameManager::Ins().playerStats;
    player.playerInvent->AddDefaultItemOnGame(bazooka->GunItem, false);
    statsControllerUI->gunIcon->sprite = bazooka->GunIconUI;
    player.Damage = static_cast<float>(bazooka->Damage);
    // Comes after the item has been added, because an empty inventory would keep the button
    // hidden.
    HideAndShowButton(player.playerInvent->items, true);
}

void UIController::BackToMenu() {
    LeaveResult(false);
}

void UIController::BackToMenuWin() {
    LeaveResult(true);
}

// Both results leave in the same way; `won` changes only the state that is reported.
void UIController::LeaveResult(bool won) {
    NoteReturnToMenu();
    GoHome();
    MatchExit::ReportButton("btn_nothanks_mode_id");
    MatchExit::ReportLevelEnd(won ? LevelState::win : LevelState::lose);
}

void UIController::BackToMenuSetting() {
    NoteReturnToMenu();
    MatchExit::ReportLevelEnd(LevelState::skip);
    GoHome();
}

void UIController::ReplayGame() {
    // HideMrecUI restores time only for a panel that was open, so a stop that came from elsewhere
    // is lifted here.
    Time::SetScale(1);
    AdsManager::Instance()->ShowInterstitial(false);
    GoHome();
    MatchExit::ReportLevelEnd(LevelState::win);
}

void UIController::GoHome() {
    // Goes before the scene change, so that a pause held by the settings or the popup is not
    // carried along.
    HideMrecUI();
    MatchExit::LoadHome(*this);
}

} // namespace gloomers
