/*
 * Arms the player for a match and dresses spawned gloomers. LoadPlayerData asks ChooseLoadoutGun
 * for the mode's weapon, then passes it on to the inventory, the player's damage and the HUD. The
 * gloomer methods pick a random skin, from either the normal or the unlocked list.
 */
#include "match/data/DataManager.h"

#include "ads/remote/FirebaseRemoteData.h"
#include "engine/scene/Random.h"
#include "engine/ui/Image.h"
#include "match/actors/CharacterStats.h"
#include "match/base/ConstantString.h"
#include "match/driver/GameManager.h"
#include "screens/match/StatsController.h"
#include "screens/match/UIController.h"
#include "shooter/inventory/Inventory.h"

namespace gloomers {

GunData* DataManager::ChooseLoadoutGun() {
    switch (playerData.PlayerModSelected) {
    case GameMod::Normal:
    case GameMod::DeathMatch:
        // The fallback is stored in `playerData`, so later readers of the selection find the
        // starting gun too.
        if (!playerData.PlayerGunSelected)
            playerData.PlayerGunSelected = FindGun(Catalogues::StartingGunId);
        return playerData.PlayerGunSelected;
    case GameMod::Survival:
        return FindGun(Catalogues::SurvivalGunId);
    // Null means empty hands: LoadPlayerData then gives `noWeapon` and leaves the damage and the
    // HUD alone.
    default:
        return nullptr;
    }
}

void DataManager::LoadPlayerData() {
    if (playerData.Team != ConstantString::HUMAN_TAG)
        return;
    const GunData* gun = ChooseLoadoutGun();
    // Cleared only past the team check, so a player of another team keeps the flag.
    isRetry = false;
    CharacterStats& player = *Vandor::GameManager::Ins().playerStats;
    if (!gun) {
        player.playerInvent->AddDefaultItemOnGame(noWeapon->GunItem, true);
        return;
    }
    player.playerInvent->AddDefaultItemOnGame(gun->GunItem, false);
    player.Damage = static_cast<float>(gun->Damage);
    UIController& hud = UIController::Ins();
    hud.statsControllerUI->gunIcon->sprite = gun->GunIconUI;
    hud.HideAndShowButton(player.playerInvent->items, true);
}

void DataManager::InitializeGloomer(CharacterStats& sts) const {
    sts.Wear(*Random::Pick(listNormalGloomerData.Gloomers), FirebaseRemoteData::GLOOMERDMGREMOTE());
}

void DataManager::InitializeGloomerUnlocked(CharacterStats& sts) const {
    const Gloomer& skin = *Random::Pick(listGloomerUnlocked.Gloomers);
    sts.Wear(skin, skin.Damage);
}

} // namespace gloomers
