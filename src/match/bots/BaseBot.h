#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "shooter/damage/HitCallbacks.h"

#include <string_view>

namespace gloomers {

class BotAtkController;
class BotPatrollingController;
class CharacterStats;
class NavAgent;
class RigidBody;

/// A bot's choice of target and its way there.
class BaseBot : public Component, public Ferrox::IOnHit {
public:
    Ref<NavAgent> agent;
    Ref<CharacterStats> stats;
    Ref<RigidBody> rb; ///< Kinematic while the agent drives.
    Ref<BotPatrollingController> botPatrollingController;
    Ref<BotAtkController> botAttackController;
    float awayDistance = 15; ///< How far it flees.
    /// Seconds without a target after which a gloomer goes for the player, in DeathMatch and Survival.
    float TimeDetect = 2;
    LayerMask weaponLayer = 0;
    LayerMask playerLayerMask = 0; ///< What counts as the ground under a flying target.
    Vec3 storedPos{0};

    /// Without a target, takes the nearest opponent in range, or the nearest gun if it needs one.
    void FindTarget();
    /// Heads for the target.
    void ChangeTarget();
    void TargetPlayerInTime();
    /// Drops a target that has got away.
    void CheckDistance();

    float DistanceToTarget() const;
    /// Not the level distance: each point's height is taken off all three of its coordinates.
    float DistanceToTargetWithoutHeight() const;
    bool TargetFlying() const;
    /// Whether the agent is crossing a jump link.
    bool NotOnGround() const;
    /// Turns about the vertical axis.
    void Face(Vec3 point);

    void RunFarAway();
    void PointToRunAway();
    void StopChasing();
    void DetectTargetNoWeapon();
    void ShoutOut();
    void UnstuckBot();

    void OnHit(const Ferrox::HitInfo& hitInfo) override;
    void OnEnable() override;

private:
    void DetectNearestTarget(LayerMask layers, std::string_view tag);
    void DropTakenWeapon();
    Vec3 TargetPosition() const;

    float saveTime = 0;
};

} // namespace gloomers
