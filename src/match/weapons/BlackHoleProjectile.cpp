/*
 * Enabling starts the life timer, each physics step sweeps a sphere and sorts the colliders by tag
 * into bots to pull and a player to drag, and disabling lets the bots go. The list of pulled bots
 * ties the steps to the release: a bot stays on it even after it has left the sphere.
 */
#include "match/weapons/BlackHoleProjectile.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "match/actors/CharacterStats.h"
#include "match/base/ConstantString.h"
#include "match/bots/BaseBot.h"
#include "match/bots/BotStateMachine.h"
#include "match/driver/GameManager.h"
#include "match/driver/MatchPools.h"

#include <algorithm>
#include <utility>

namespace gloomers {
namespace {

constexpr float PivotHeight = 6;
constexpr float CoreRadius = 7;
constexpr float CoreDamage = 101; ///< In each physics step.

constexpr float DragSpeed = 3;
constexpr float DragDamage = 10;
constexpr float DragDamageSeconds = 0.5f;

} // namespace

void BlackHoleProjectile::OnEnable() {
    playerDamageTime = 0;
    StartRoutine(Collapse());
}

Routine BlackHoleProjectile::Collapse() {
    co_await Seconds{LifeSeconds};
    MatchPools::Return(ConstantString::BAZOOKA_BULLETS, GetObject());
}

void BlackHoleProjectile::OnDisable() {
    // The exchange empties the list before the loop, so the next use from the pool starts with no
    // bots of this one. Bots that are gone or already inactive are skipped.
    for (const Ref<BotStateMachine>& bot : std::exchange(pulled, {}))
        if (bot && bot->IsActiveAndEnabled())
            bot->BlackHoleRelease();
}

void BlackHoleProjectile::OnFixedUpdate() {
    // Counted once a step, outside the loop, so the number of colliders found does not change the
    // rate.
    playerDamageTime -= Time::Delta();
    for (const Ref<Collider>& collider : Physics::OverlapSphere(GetTransform().Position(), radius, layerMask)) {
        // The sweep's result is fixed before the loop, while damage dealt inside it can switch off
        // colliders further down the list.
        if (!collider->IsActiveAndEnabled())
            continue;
        if (collider->CompareTag(ConstantString::MONSTER_TAG)) {
            if (const auto bot = collider->GetComponent<BotStateMachine>())
                Pull(*bot);
        } else if (collider->CompareTag(ConstantString::HUMAN_TAG)) {
            if (const auto player = collider.As<CharacterController>())
                Drag(*player);
        }
    }
}

void BlackHoleProjectile::Pull(BotStateMachine& bot) {
    // A bot is met again in each step and for each of its colliders, but must be released only
    // once.
    if (std::ranges::find(pulled, Ref(bot)) == pulled.end())
        pulled.emplace_back(bot);
    const Vec3 centre = GetTransform().Position();
    bot.SuckByBlackHole(centre + Axis::Up * PivotHeight);
    CharacterStats& stats = *bot.baseBot->stats;
    // The core is measured from the projectile itself, not from the raised point the bot is sucked
    // to: a bot at 7 is hurt, one at 7.5 is only pulled.
    if (!stats.die && glm::distance(bot.GetTransform().Position(), centre) <= CoreRadius)
        stats.TakenDamage(CoreDamage, Vandor::GameManager::Ins().playerStats);
}

void BlackHoleProjectile::Drag(CharacterController& player) {
    const Vec3 inwards = Math::Normalized(GetTransform().Position() - player.GetTransform().Position());
    player.Move(inwards * DragSpeed * Time::Delta());
    const auto stats = player.GetComponent<CharacterStats>();
    // The timer starts at 0 and is counted down before the sweep, so the first step that catches
    // the player already hurts. After that, with steps of 0.02 s, a hit comes about every 25
    // steps.
    if (stats && playerDamageTime < 0) {
        playerDamageTime = DragDamageSeconds;
        stats->TakenDamage(DragDamage, stats);
    }
}

} // namespace gloomers
