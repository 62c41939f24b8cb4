/*
 * Each frame, shows the fire mode button only while the current item is an active firearm with
 * selective fire, and labels it with the mode in use.
 */
#include "content/hud/FireModeButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "match/actors/CharacterStats.h"
#include "shooter/inventory/Inventory.h"
#include "shooter/player/FirstPersonController.h"
#include "shooter/weapons/Firearm.h"

namespace gloomers {

void FireModeButton::OnUpdate() {
    using FireMode = Ferrox::Weapon::FireMode;
    const Ferrox::Inventory& inventory = *body->playerSts->playerInvent;
    const auto gun = inventory.FindItem(inventory.currentItemIndex).As<Ferrox::Firearm>();
    // `gun` is null when the current item is no Firearm, so it is tested first.
    const bool selective = gun && gun->IsActiveAndEnabled() && gun->preset->fireMode == FireMode::Selective;
    button->SetActive(selective);
    if (selective)
        label->text = gun->CurrentFireMode() == FireMode::Auto ? "AUTO" : "SEMI";
}

} // namespace gloomers
