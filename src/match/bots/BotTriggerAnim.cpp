/*
 * Turns named clip events into game actions: the attack event strikes through `BotAtkController`,
 * and the death event runs `DieEffect`. Other names are ignored.
 */
#include "match/bots/BotTriggerAnim.h"

#include "engine/animation/Animator.h"
#include "match/actors/CharacterStats.h"
#include "match/bots/BaseBot.h"
#include "match/bots/BotAtkController.h"
#include "match/driver/GameManager.h"

namespace gloomers {

void BotTriggerAnim::OnCreate() {
    GetComponent<Animator>()->clipEvent.Add(this, [this](const std::string& name) {
        if (name == "AtkTriggerAnim")
            AtkTriggerAnim();
        else if (name == "DieTriggerAnim")
            DieTriggerAnim();
    });
}

void BotTriggerAnim::AtkTriggerAnim() {
    const auto& game = Vandor::GameManager::Ins();
    // The event comes from the clip and not from the state machine, so pause, game over and death
    // are tested here again. A 3D gloomer has no cooldown, so each event that passes is one
    // strike.
    if (!game.GamePause && !game.isGameOver && !baseBot->stats->die)
        baseBot->botAttackController->Attack(*baseBot);
}

void BotTriggerAnim::DieTriggerAnim() {
    baseBot->stats->DieEffect(*baseBot);
}

} // namespace gloomers
