/*
 * Runs the current state each frame and decides whether the agent or physics moves the bot.
 * `HandToPhysics` and `HandToAgent` are the two switches, and `isGround` tells which came last. A
 * flight starts with a jump, a fall or a black hole, and ends in `GroundDetected` once
 * `startGroundDetecting` is set, or in `EndHopelessFlight` when the bot has dropped out of the
 * level.
 */
#include "match/bots/BotStateMachine.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "match/actors/CharacterStats.h"
#include "match/actors/PickUpItem.h"
#include "match/base/ConstantString.h"
#include "match/bots/BaseBot.h"
#include "match/bots/BotStates.h"
#include "match/driver/GameManager.h"

namespace gloomers {
namespace {

using Vandor::GameManager;

constexpr float JumpReach = 60;
constexpr float JumpUpSpeed = 30;
constexpr float JumpForwardSpeed = 20;
/// Seconds before a bot may land, so that it does not land on the ground that it leaves.
constexpr float LandingDelay = 1;
constexpr float GroundRayLength = 0.5f;
constexpr float RestingSpeed = 0.05f;
constexpr float LostHeight = -30;

std::string TriggerPrefix(const CharacterStats& stats) {
    const WeaponGen held = stats.hand ? stats.hand->TypeOfWeapon : WeaponGen::Hand;
    if (held == WeaponGen::Hand)
        return {};
    return held == WeaponGen::ShortGun ? ConstantString::PISTOL_TRIGGER : ConstantString::LG_TRIGGER;
}

} // namespace

void BotStateMachine::OnEnable() {
    // The last life may have ended in mid-air, and in any clip.
    HandToAgent();
    animName.clear();
    // This first runs `OnExit` of the last life's state, which may use the agent, so `HandToAgent`
    // has to come before it. With `animName` cleared, the new life's first trigger is set even if
    // it equals the last one.
    ChangeState(std::make_shared<MoveState>());
}

void BotStateMachine::OnUpdate() {
    const GameManager& game = GameManager::Ins();
    // While the game is held, neither states nor jumps nor the check for a lost flight run.
    if (game.isGameOver || game.GamePause || game.GameTempPause) {
        baseBot->agent->ResetPath();
        return;
    }
    if (baseBot->stats->IsGloomer() && !baseBot->stats->Is3DMonster)
        baseBot->Face(game.playerStats->GetTransform().Position());
    // The copy keeps the state alive while it replaces itself.
    const std::shared_ptr<State> state = currentState;
    state->OnUpdateExecute(*this);
    PerformJump();
    if (!isGround)
        EndHopelessFlight();
}

void BotStateMachine::EndHopelessFlight() {
    // Below the limit the bot is taken back at once, even out of a black hole. A resting bot goes
    // through `GroundDetected` instead, because a fall starts at speed 0 and would otherwise end
    // in its first frame.
    if (GetTransform().Position().y < LostHeight)
        HandToAgent();
    else if (glm::length(baseBot->rb->velocity) < RestingSpeed)
        GroundDetected();
}

// The old state's `OnExit` runs while it is still current, and the new state's `OnEnter` once it
// has taken over. The state passed in must not be null.
void BotStateMachine::ChangeState(std::shared_ptr<State> state) {
    if (currentState)
        currentState->OnExit(*this);
    currentState = std::move(state);
    currentState->OnEnter(*this);
}

void BotStateMachine::AnimConditionChange(BaseBot& bot, const std::string& name) {
    std::string trigger = TriggerPrefix(*bot.stats) + name;
    // States ask for their trigger every frame, and this keeps the clip from restarting. The
    // prefix is part of the comparison, so a change of gun sets the trigger anew.
    if (trigger == animName)
        return;
    animName = std::move(trigger);
    animator->SetTrigger(animName);
}

void BotStateMachine::PerformJump() {
    const CharacterStats& stats = *baseBot->stats;
    if (!Jumpable || !isGround || GettingSuck || !stats.IsGloomer() || !stats.CurrentTarget)
        return;
    if (GameManager::Ins().Mod != GameMod::InfinityMaze || !baseBot->TargetFlying() ||
        baseBot->DistanceToTargetWithoutHeight() >= JumpReach)
        return;
    // Only a target with a character controller that is off the ground is worth a leap.
    const auto targetBody = stats.CurrentTarget->GetComponent<CharacterController>();
    if (!targetBody || targetBody->IsGrounded())
        return;
    HandToPhysics();
    // `HandToPhysics` has zeroed the velocity, so each leap starts alike: 30 up and 20 forward,
    // about 36 units a second in all, whatever the mass.
    baseBot->rb->AddForce(Axis::Up * JumpUpSpeed + GetTransform().Forward() * JumpForwardSpeed,
                          ForceMode::VelocityChange);
    StartRoutine(ArmLanding());
}

void BotStateMachine::SetFallingMode() {
    HandToPhysics();
    StartRoutine(ArmLanding());
}

// `HandToAgent` stops this routine, so a flight that ends within the delay cannot arm the landing
// of the next one.
Routine BotStateMachine::ArmLanding() {
    co_await Seconds{LandingDelay};
    startGroundDetecting = true;
    groundDetector->SetActive(true);
}

void BotStateMachine::SuckByBlackHole(Vec3 pivot) {
    // The first call only takes the bot from the agent and stops its motion. Each later call adds
    // 1 unit a second towards the pivot, so 50 calls in one direction add 50.
    if (!GettingSuck) {
        HandToPhysics();
        GettingSuck = true;
        return;
    }
    baseBot->rb->AddForce(Math::Normalized(pivot - GetTransform().Position()), ForceMode::VelocityChange);
}

void BotStateMachine::BlackHoleRelease() {
    if (!GettingSuck)
        return;
    GettingSuck = false;
    // Landing is armed without the delay of a jump. Until now `GettingSuck` has kept
    // `GroundDetected` from ending the flight.
    startGroundDetecting = true;
    groundDetector->SetActive(true);
}

void BotStateMachine::GroundDetected() {
    if (!isGround && !GettingSuck && startGroundDetecting)
        HandToAgent();
}

void BotStateMachine::GroundDetection() {
    // The ray starts a little above the feet, which may have sunk into the ground.
    const Vec3 up = GetTransform().Up();
    // With a length of 0.5 the ray runs from 0.25 above the bot's position to 0.25 below it.
    const Vec3 origin = GetTransform().Position() + up * (GroundRayLength / 2);
    if (Physics::Raycast(origin, -up, GroundRayLength, groundLayerMask))
        GroundDetected();
}

void BotStateMachine::HandToPhysics() {
    // The agent lets go before the body becomes dynamic, so that the two never move the bot
    // together.
    baseBot->agent->SetEnabled(false);
    baseBot->rb->isKinematic = false;
    baseBot->rb->velocity = Vec3(0);
    phyBoxCollider->SetEnabled(true);
    isGround = false;
}

void BotStateMachine::HandToAgent() {
    // Everything a flight may have left behind is reset here, whatever the state before, so
    // `OnEnable` can call it too.
    StopAllRoutines();
    baseBot->rb->isKinematic = true;
    baseBot->agent->SetEnabled(true);
    baseBot->agent->isStopped = false;
    phyBoxCollider->SetEnabled(false);
    groundDetector->SetActive(false);
    isGround = true;
    startGroundDetecting = false;
    GettingSuck = false;
}

} // namespace gloomers
