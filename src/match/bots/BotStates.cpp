/*
 * Decides each frame what a bot does. `MoveState` and `AtkState` hand over to each other as
 * `CanAttack` changes its answer, and both give way to `DieState` when a 3D gloomer dies.
 * `DieState` has no update, so the bot stays in it until its machine is enabled again. The states
 * hold no data; what must last sits in the bot, its controllers and the machine.
 */
#include "match/bots/BotStates.h"

#include "engine/navigation/NavAgent.h"
#include "match/actors/CharacterStats.h"
#include "match/base/ConstantString.h"
#include "match/bots/BaseBot.h"
#include "match/bots/BehindCam.h"
#include "match/bots/BotAtkController.h"
#include "match/bots/BotPatrollingController.h"
#include "match/bots/BotStateMachine.h"
#include "match/driver/GameManager.h"

namespace gloomers {
namespace {

using Vandor::GameManager;

// Only a 3D gloomer dies through the machine. For other bots `die` changes no state here.
bool MustDie(const BaseBot& bot) {
    return bot.stats->die && bot.stats->Is3DMonster;
}

// More than a question: a yes also stops the agent and turns the bot to its target.
bool CanAttack(BaseBot& bot) {
    return bot.botAttackController->CalculateConditionAtk(bot);
}

void Roam(BaseBot& bot) {
    const GameMod mode = GameManager::Ins().Mod;
    bot.FindTarget();
    bot.ChangeTarget();
    if (mode == GameMod::DeathMatch || mode == GameMod::Survival)
        bot.TargetPlayerInTime();
    if (mode == GameMod::Jumpscare)
        bot.CheckDistance();
    // Patrolling comes last and does nothing for a bot with a target, so a target set by the calls
    // above wins over a new patrol point.
    bot.botPatrollingController->Patrolling(bot);
}

} // namespace

void MoveState::OnUpdateExecute(BotStateMachine& machine) {
    BaseBot& bot = *machine.baseBot;
    // Until the countdown ends the bot neither roams, attacks nor dies.
    if (GameManager::Ins().startCount > 0)
        return;
    if (MustDie(bot)) {
        machine.ChangeState(std::make_shared<DieState>());
    } else if (CanAttack(bot)) {
        // The attack itself begins with the next update, after `OnEnter` has set the cooldowns.
        machine.ChangeState(std::make_shared<AtkState>());
    } else {
        Roam(bot);
        machine.AnimConditionChange(bot, ConstantString::MOVE_TRIGGER);
    }
}

void AtkState::OnEnter(BotStateMachine& machine) {
    // A fresh cooldown makes the bot wait a full period before its first hit, unless it is a 3D
    // gloomer or a flat one in Jumpscare mode.
    machine.baseBot->botAttackController->SetTimeSave(*machine.baseBot);
}

void AtkState::OnUpdateExecute(BotStateMachine& machine) {
    BaseBot& bot = *machine.baseBot;
    if (MustDie(bot)) {
        machine.ChangeState(std::make_shared<DieState>());
        return;
    }
    if (!CanAttack(bot)) {
        machine.ChangeState(std::make_shared<MoveState>());
        return;
    }
    machine.AnimConditionChange(bot, ConstantString::ATK_TRIGGER);
    // A 3D gloomer strikes on its clip's event instead.
    if (!bot.stats->Is3DMonster)
        bot.botAttackController->Attack(bot);
    if (GameManager::Ins().Mod == GameMod::Jumpscare && bot.stats->IsGloomer()) {
        // Called for the values that it stores in `BehindCam`; the answer plays no part in the
        // attack.
        if (bot.stats->behindCam)
            bot.stats->behindCam->CheckIfCameraIsLooking();
        bot.botAttackController->SetSpeed(bot);
    }
}

void AtkState::OnExit(BotStateMachine& machine) {
    BaseBot& bot = *machine.baseBot;
    // A pack that kept heading for the spot where its prey fell would jam there, and nobody would ever arrive.
    bot.agent->ResetPath();
    // `CanStartAtk` has stopped the agent, and without this the bot would stand still in
    // `MoveState`.
    bot.agent->isStopped = false;
    bot.botAttackController->SetTimeSave(bot);
    bot.botAttackController->SetSpeed(bot);
}

void DieState::OnEnter(BotStateMachine& machine) {
    // Needed for a bot that comes from `MoveState`, which has no `OnExit` to clear its path.
    machine.baseBot->agent->ResetPath();
    machine.AnimConditionChange(*machine.baseBot, "Die");
}

void JumpState::OnEnter(BotStateMachine&) {
    Log::Info("Enter jump state");
}

void JumpState::OnUpdateExecute(BotStateMachine& machine) {
    BaseBot& bot = *machine.baseBot;
    // `NotOnGround` is asked first, so a bot that has landed goes through `MoveState` before it
    // can attack.
    if (!bot.NotOnGround())
        machine.ChangeState(std::make_shared<MoveState>());
    else if (CanAttack(bot))
        machine.ChangeState(std::make_shared<AtkState>());
    else
        machine.AnimConditionChange(bot, ConstantString::JUMP_TRIGGER);
}

} // namespace gloomers
