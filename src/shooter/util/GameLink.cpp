/*
 * Answers the framework from the match driver, the saved preferences and the HUD. Each call looks
 * its object up afresh and falls back to a default, or does nothing, when there is none.
 */
#include "shooter/util/GameLink.h"

#include "engine/storage/Preferences.h"
#include "match/data/DataManager.h"
#include "match/driver/GameManager.h"
#include "screens/match/UIController.h"

namespace gloomers::Ferrox::GameLink {

GameMod Mode() {
    const auto driver = Vandor::GameManager::Existing();
    return driver ? driver->Mod : GameMod::Normal;
}

bool AreWeaponsHalted() {
    const auto driver = Vandor::GameManager::Existing();
    return driver && (driver->GamePause || driver->isGameOver);
}

bool IsBodyHalted() {
    const auto driver = Vandor::GameManager::Existing();
    // A match that is over stops weapons but not bodies, and `GameTempPause` does the reverse.
    return driver && (driver->GamePause || driver->GameTempPause);
}

bool IsSoundOn() {
    // A saved setting outranks the player data, and a stored value other than 1 means off.
    if (Preferences::HasKey("Sound"))
        return Preferences::GetInt("Sound") == 1;
    const auto data = DataManager::Existing();
    return !data || data->playerData.SoundOn;
}

void ShowReloadNotice(bool shown) {
    if (const auto hud = UIController::Existing(); hud && hud->ReloadTxt)
        hud->ReloadTxt->SetActive(shown);
}

void ShowStartingRounds(int rounds) {
    if (const auto hud = UIController::Existing())
        hud->UpdateBulletAmount(rounds);
}

} // namespace gloomers::Ferrox::GameLink
