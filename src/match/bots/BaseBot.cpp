/*
 * Chooses, follows and drops a bot's target, and passes hits on as damage. The methods meet in
 * stats->CurrentTarget: searches fill it only while it is empty, the leash checks clear it, and
 * the movement and distance code reads it. A bot therefore keeps its target until something clears
 * it, even if a nearer one turns up.
 */
#include "match/bots/BaseBot.h"

#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "match/actors/CharacterStats.h"
#include "match/actors/PickUpItem.h"
#include "match/audio/AudioManager.h"
#include "match/base/CacheComponent.h"
#include "match/base/ConstantString.h"
#include "match/driver/GameManager.h"
#include "shooter/weapons/Firearm.h"
#include "shooter/weapons/Projectile.h"

namespace gloomers {
namespace {

using Vandor::GameManager;

// In multiples of the detection range.
constexpr float JumpscareLeash = 1.5f;
// With a detection range of 10, CheckDistance lets go beyond 15 and StopChasing beyond 20.
constexpr float ChaseLeash = 2;

/// How far above a bot its target counts as flying.
constexpr float FlyingHeight = 10;

} // namespace

void BaseBot::OnEnable() {
    // A bot that is enabled again starts with the full wait, not with what was left of the last
    // one.
    saveTime = TimeDetect;
}

// An unarmed human bot looks for guns alone. Armed human bots and gloomers look for opponents, and
// other types do not search.
void BaseBot::FindTarget() {
    const bool human = stats->type == CharacterType::AIHuman;
    if (human && !stats->hand->HasWeapon) {
        DropTakenWeapon();
        DetectNearestTarget(weaponLayer, ConstantString::WEAPON_TAG);
    } else if (human || stats->IsGloomer()) {
        DetectNearestTarget(Layers::Mask({stats->opponentTag}), stats->opponentTag);
    }
}

// A target that has gone inactive must be cleared first, or DetectNearestTarget would return early
// and no other gun would be sought.
void BaseBot::DropTakenWeapon() {
    if (stats->CurrentTarget && !stats->CurrentTarget->IsActiveInHierarchy())
        stats->CurrentTarget = nullptr;
}

void BaseBot::DetectNearestTarget(LayerMask layers, std::string_view tag) {
    if (stats->CurrentTarget)
        return;
    const Vec3 position = GetTransform().Position();
    // Infinity lets the first collider with the right tag win. Later ones must be strictly nearer,
    // so a tie keeps the earlier one.
    float nearest = Math::Infinity;
    for (const Ref<Collider>& collider : Physics::OverlapSphere(position, stats->detectRange, layers)) {
        const float distance = glm::distance(position, collider->GetTransform().Position());
        if (distance < nearest && collider->CompareTag(tag)) {
            nearest = distance;
            stats->CurrentTarget = collider->GetObject();
        }
    }
    if (!stats->CurrentTarget)
        return;
    // The lookup is empty for a target without CharacterStats, which then gets no hunter.
    if (const auto prey = CacheComponent<CharacterStats>::GetComponent(*stats->CurrentTarget))
        prey->AddHunter(*stats);
}

void BaseBot::ChangeTarget() {
    if (!stats->CurrentTarget || !agent->IsOnNavMesh())
        return;
    if (GameManager::Ins().Mod != GameMod::InfinityMaze) {
        agent->SetDestination(TargetPosition());
        return;
    }
    // From a little higher: a ray from a bot's feet would start in the ground, and miss it.
    const Vec3 above = TargetPosition() + Axis::Up * 0.5f;
    // If the ray meets nothing, the agent keeps its previous destination.
    if (const auto ground = Physics::Raycast(above, Axis::Down, Physics::Unlimited, playerLayerMask))
        agent->SetDestination(ground->point);
}

void BaseBot::TargetPlayerInTime() {
    if (!stats->IsGloomer() || stats->CurrentTarget)
        return;
    // Time runs only in calls without a target. From 2 seconds at 0.5 per call, four calls bring
    // it to 0 and the fifth takes the player.
    if (saveTime > 0) {
        saveTime -= Time::Delta();
        return;
    }
    stats->CurrentTarget = GameManager::Ins().playerStats->GetObject();
    saveTime = TimeDetect;
}

void BaseBot::CheckDistance() {
    if (stats->CurrentTarget && DistanceToTarget() > JumpscareLeash * stats->detectRange)
        stats->CurrentTarget = nullptr;
}

// Needs a target, as do the distance and flying helpers built on it.
Vec3 BaseBot::TargetPosition() const {
    return stats->CurrentTarget->GetTransform().Position();
}

float BaseBot::DistanceToTarget() const {
    return glm::distance(GetTransform().Position(), TargetPosition());
}

float BaseBot::DistanceToTargetWithoutHeight() const {
    const Vec3 offset = GetTransform().Position() - TargetPosition();
    return glm::length(offset - Vec3(offset.y));
}

bool BaseBot::TargetFlying() const {
    return TargetPosition().y - GetTransform().Position().y > FlyingHeight;
}

bool BaseBot::NotOnGround() const {
    return agent->OffMeshLinkArea() == NavMesh::AreaFromName(ConstantString::JUMP_AREA);
}

void BaseBot::Face(Vec3 point) {
    const Vec3 direction = Math::Normalized(Math::Flat(point - GetTransform().Position()));
    // A point straight above or below leaves no level direction, and the bot keeps its rotation.
    if (direction != Vec3(0))
        GetTransform().SetRotation(Math::LookRotation(direction));
}

void BaseBot::OnHit(const Ferrox::HitInfo& hitInfo) {
    const auto& projectile = hitInfo.projectile;
    // A hit counts only if it can be traced through the projectile and its source to a shooter.
    // The player's shots do not hurt human bots.
    const Ref<CharacterStats> shooter = projectile && projectile->source ? projectile->source->Stat : nullptr;
    if (!shooter || (shooter->IsPlayer() && stats->type == CharacterType::AIHuman))
        return;
    stats->TakenDamage(shooter->Damage, shooter);
}

void BaseBot::RunFarAway() {
    const Ref<CharacterStats> hunter = stats->Hunter;
    if (stats->CurrentTarget || !hunter)
        return;
    // The hunter's detection range decides here, not the bot's own.
    if (glm::distance(GetTransform().Position(), hunter->GetTransform().Position()) <= hunter->detectRange)
        PointToRunAway();
}

void BaseBot::PointToRunAway() {
    const Vec3 position = GetTransform().Position();
    // Straight away from the hunter: with the hunter at x = 4, the bot at x = 10 and a distance of
    // 15, it heads for x = 25. Hunter must be set, which RunFarAway checks.
    agent->SetDestination(position +
                          awayDistance * Math::Normalized(position - stats->Hunter->GetTransform().Position()));
}

void BaseBot::StopChasing() {
    if (!stats->IsGloomer() || !stats->CurrentTarget || DistanceToTarget() <= ChaseLeash * stats->detectRange)
        return;
    GameManager& game = GameManager::Ins();
    // Must come before the target is cleared, since the comparison needs it. A bot that gives up
    // the player also leaves the list of gloomers around.
    if (stats->CurrentTarget == &game.playerStats->GetObject())
        std::erase(game.gloomerAround, this);
    stats->CurrentTarget = nullptr;
}

void BaseBot::DetectTargetNoWeapon() {
    if (stats->CurrentTarget)
        return;
    // In mode Normal only opponents without a weapon qualify; in the other modes all do.
    const bool anybody = GameManager::Ins().Mod != GameMod::Normal;
    const LayerMask opponents = Layers::Mask({stats->opponentTag});
    for (const Ref<Collider>& collider :
         Physics::OverlapSphere(GetTransform().Position(), stats->detectRange, opponents)) {
        const auto other = CacheComponent<CharacterStats>::GetComponent(collider->GetObject());
        // The first match is taken, in the order the physics query returns them, not the nearest.
        if (other && other->CompareTag(stats->opponentTag) && (anybody || !other->hand || !other->hand->HasWeapon)) {
            stats->CurrentTarget = other->GetObject();
            return;
        }
    }
}

void BaseBot::ShoutOut() {
    AudioManager::Instance()->Play(stats->SoundFxBot);
}

// Only records the present position; the bot is not moved here.
void BaseBot::UnstuckBot() {
    storedPos = GetTransform().Position();
}

} // namespace gloomers
