/*
 * Applies a pickup's effect to whoever takes it, then hands the object back to the pickup pool.
 * Armour and the jetpack set flags on the character's stats, while ammunition goes into the
 * inventory and is announced on the HUD. The methods do not look at the item's type, so the caller
 * must pick the one that matches.
 */
#include "match/actors/BuffItemController.h"

#include "engine/ui/Text.h"
#include "match/actors/CharacterStats.h"
#include "match/base/ConstantString.h"
#include "match/driver/GameManager.h"
#include "match/driver/MatchPools.h"
#include "screens/match/UIController.h"
#include "shooter/inventory/InteractablesManager.h"
#include "shooter/inventory/Inventory.h"

#include <string>

namespace gloomers {

void BuffItemController::OnCreate() {
    if (Type == ItemType::JetPack && !isFree && Vandor::GameManager::Ins().Mod == GameMod::Maze)
        GetTransform().Find("AdsIcons")->GetObject().SetActive(true);
}

void BuffItemController::BuffArmor(CharacterStats& sts) {
    chrSts = sts;
    sts.ArmorBuff = true;
    // Only characters other than the player have their armour timer restarted here.
    if (!sts.IsPlayer())
        sts.RestartArmorTimer();
    MatchPools::Return(ConstantString::POOLPICKUP, GetObject());
}

void BuffItemController::EquipJetPack(CharacterStats& sts) {
    // Anyone else leaves the jetpack where it is, since it is not returned to the pool.
    if (!sts.IsPlayer() || !sts.CompareTag(ConstantString::HUMAN_TAG))
        return;
    sts.HasJetPack = true;
    UIController::Ins().JetPackActive();
    MatchPools::Return(ConstantString::POOLPICKUP, GetObject());
}

void BuffItemController::AddBullet(Ferrox::InteractablesManager& source, const Ferrox::AmmoKind& data, int amount) {
    UIController& hud = UIController::Ins();
    hud.BonusAmmo->GetObject().SetActive(true);
    hud.BonusAmmo->text = "Ammos +" + std::to_string(amount);
    source.Inventory->AddAmmunition(data, amount);
    hud.DeactiveBonusTxt();
    MatchPools::Return(ConstantString::POOLPICKUP, GetObject());
}

} // namespace gloomers
