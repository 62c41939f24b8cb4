#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "shooter/util/Vector3Direction.h"
#include "shooter/weapons/Weapon.h"

namespace gloomers {
struct RaycastHit;
}

namespace gloomers::Ferrox {

class Controls;

/// Hits what lies just ahead. A locked mouse's left button swings it, and on a touchscreen the fire button does: a
/// finger that moves or looks is no blow.
class MeleeWeapon : public Weapon {
public:
    float range = 5;
    float damage = 0;
    float impactForce = 1;
    Template decal;
    float decalSize = 1;
    /// The decal's axis that is turned onto the surface's normal.
    Vector3Direction decalWorldToPoint = Vector3Direction::forward;
    /// At every swing, hit or miss.
    Event<> onAttack;

    void Attack();
    Quat GetDecalFromToRotation(const RaycastHit& hit) const;

    void OnStart() override;
    void OnUpdate() override;

private:
    void Hurt(SceneObject& target) const;
    void LeaveDecal(const RaycastHit& hit) const;

    std::shared_ptr<Controls> controls;
};

} // namespace gloomers::Ferrox
