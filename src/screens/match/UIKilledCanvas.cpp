/*
 * Runs the screen that follows the player's death, from the choice of an offer to playing on,
 * reloading the map or going home. ActiveContent picks the content once, and IsActive blocks a
 * second choice until an exit clears it. The rewarded buttons go through OfferForAd, and their
 * handlers call Resume before they touch the player or the scene. The exits without a reward share
 * LeaveWithoutReward, which puts skin and gun back to their defaults.
 */
#include "screens/match/UIKilledCanvas.h"

#include "ads/game/AdsManager.h"
#include "ads/remote/FireBaseBridge.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/actors/CharacterStats.h"
#include "match/audio/AudioManager.h"
#include "match/base/ConstantString.h"
#include "match/data/DataManager.h"
#include "match/driver/GameManager.h"
#include "screens/match/MatchExit.h"
#include "screens/match/UIController.h"
#include "screens/tools/RewardedOffer.h"
#include "shooter/inventory/Inventory.h"

#include <fmt/core.h>

namespace gloomers {
namespace {

using Vandor::GameManager;

constexpr float NoThanksDelay = 3;
constexpr std::string_view RespawnGunName = "Gatling";

/// Undoes what the end of the match did to sound and time.
void Resume() {
    // Sound comes back only if the player's own setting allows it; time always does.
    if (DataManager::Instance()->playerData.SoundOn)
        AudioManager::Instance()->SetSoundAudible(true);
    Time::SetScale(1);
}

// Starts the current scene again. What the next run should know, such as the chosen gun, has to be
// in the DataManager before this.
void ReloadMap() {
    Scenes::Current().Load(Scenes::Current().ActiveIndex());
}

/// The selected one, or else the catalogue's first.
Gloomer& PlayersGloomer() {
    const DataManager& data = *DataManager::Instance();
    Gloomer* selected = data.playerData.PlayerSelectedGBot;
    // An empty catalogue makes `at` throw here, so it must hold at least one gloomer.
    return selected ? *selected : *data.listGloomerData.Gloomers.at(0);
}

void GrantRespawnGun() {
    DataManager& data = *DataManager::Instance();
    GunData* gun = data.FindGunByName(RespawnGunName);
    // Without the gun the old selection stays, and the caller carries on with the respawn.
    if (!gun) {
        Log::Error("The gun catalogue has no \"{}\"", RespawnGunName);
        return;
    }
    data.isRetry = true;
    // Set before RewardRespawnHandler reads it, since a Survival respawn is given this very
    // selection.
    data.playerData.PlayerGunSelected = gun;
    CharacterStats& player = *GameManager::Ins().playerStats;
    player.Damage = static_cast<float>(gun->Damage);
    UIController::Ins().HideAndShowButton(player.playerInvent->items, true);
}

} // namespace

void UIKilledCanvas::OnUpdate() {
    // Unscaled, because the match may stand still behind this screen and scaled time would then
    // never reach the delay.
    timer += Time::UnscaledDelta();
    if (timer >= NoThanksDelay)
        noThanksButton->GetObject().SetActive(true);
}

void UIKilledCanvas::ActiveContent(Ref<Camera>, bool gloomerSide, int currentWave) {
    // Further calls for the same death change nothing. An exit that stays in the scene must clear
    // the flag, or the next death would get no fresh choice.
    if (std::exchange(IsActive, true))
        return;
    const GameMod mod = GameManager::Ins().Mod;
    if (mod == GameMod::Survival) {
        survivedText->text = fmt::format("SURVIVED WAVES: {}/5", currentWave);
        gunContent->SetActive(true);
        return;
    }
    // Together with the side this leaves exactly one content on. A gloomer gets the gloomer offer
    // in any of these modes, a human in Maze the revival, and a human in Normal the gun.
    const bool revives = mod == GameMod::Jumpscare || mod == GameMod::Maze;
    if (gloomerSide)
        gBotImg->sprite = PlayersGloomer().Img;
    gBotContent->SetActive(gloomerSide);
    reviveContent->SetActive(!gloomerSide && revives);
    gunContent->SetActive(!gloomerSide && !revives);
}

void UIKilledCanvas::RespawnAndReward(int number) {
    const bool humanSide = GameManager::Ins().CurrentPlayerTeam == ConstantString::HUMAN_TAG;
    OfferForAd(*this, humanSide ? "popuplose_respawm_pazoka_btn_ads" : "popuplose_respawm_skinGloomer_btn_ads",
               [this, number] { RewardRespawnHandler(number); });
}

void UIKilledCanvas::RewardRespawnHandler(int number) {
    Resume();
    PlayerBaseData& player = DataManager::Instance()->playerData;
    // Writes the result back, so that a player with no selection now has the catalogue's first.
    if (number == GloomerRespawn)
        player.PlayerSelectedGBot = &PlayersGloomer();
    if (number == GunRespawn)
        GrantRespawnGun();

    // Survival goes on in the same scene, so the screen is made ready for another death. The other
    // modes begin the map again and pick up the stored choices there.
    if (GameManager::Ins().Mod == GameMod::Survival) {
        IsActive = false;
        GameManager::Ins().RespawnPlayerModAI(player.PlayerGunSelected, true);
    } else {
        ReloadMap();
    }
    MatchExit::ReportButton("btn_respawm_mode");
}

void UIKilledCanvas::OnRevive() {
    OfferForAd(*this, "popuplose_respawm_btn_ads", [this] { HandlerRevive(); });
}

void UIKilledCanvas::HandlerRevive() {
    Resume();
    // A revival also stays in the scene, so the next death needs the flag cleared.
    IsActive = false;
    GameManager::Ins().RevivePlayer();
}

void UIKilledCanvas::BackToHome() {
    AdsManager::Instance()->ShowInterstitial(false);
    LeaveWithoutReward();
    // The gun selection is null by now, so Survival is handed the noWeapon entry in its place.
    if (GameManager::Ins().Mod == GameMod::Survival)
        GameManager::Ins().RespawnPlayerModAI(DataManager::Instance()->noWeapon, false);
    else
        ReloadMap();
}

void UIKilledCanvas::HandlerRestart() {
    AdsManager::Instance()->ShowInterstitial(false);
    LeaveWithoutReward();
    ReloadMap();
}

void UIKilledCanvas::HandlerBackToMenu() {
    LeaveWithoutReward();
    // Closes the settings and the popup before the scene changes, so that neither leaves its pause
    // behind.
    UIController::Ins().HideMrecUI();
    MatchExit::ReportLevelEnd(KEVO::LevelState::lose);
    MatchExit::LoadHome(*this);
}

// Needs at least one skin in the list, as `at` throws on an empty one.
void UIKilledCanvas::LeaveWithoutReward() {
    Time::SetScale(1);
    IsActive = false;
    DataManager& data = *DataManager::Instance();
    data.playerData.PlayerSelectedSkin = data.listHumanSkins.SkinList.at(0);
    data.playerData.PlayerGunSelected = nullptr;
}

} // namespace gloomers
