/*
 * Each template that is set is instantiated on creation; an empty one leaves its reference unset.
 */
#include "shooter/hud/GameManager.h"

#include "shooter/hud/UIManager.h"
#include "shooter/player/DeathCamera.h"

namespace gloomers::Ferrox {

void GameManager::OnCreate() {
    if (HUD)
        UIManager = HUD.Instantiate().GetComponent<Ferrox::UIManager>();
    if (deathCamera)
        DeathCamera = deathCamera.Instantiate().GetComponent<Ferrox::DeathCamera>();
}

} // namespace gloomers::Ferrox
