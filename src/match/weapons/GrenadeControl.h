#pragma once

#include "match/weapons/ContactProjectile.h"

namespace gloomers {

/// A hand grenade: it tumbles by physics and explodes like a rocket.
class GrenadeControl final : public ContactProjectile {
public:
    /// `force` and `torque` are changes of velocity. The thrower is the player when `isPlayer`, otherwise `chr`.
    void InitializeGrenade(Ref<CharacterStats> chr, Vec3 force, Vec3 torque, bool isPlayer);

private:
    void OnContact(Collider& collider, Vec3 point) override;
};

} // namespace gloomers
