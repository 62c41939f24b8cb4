#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace gloomers::Ferrox {

class Actor;
class Ragdoll;

/// Something that the framework's weapons can hurt. An implementer is a component.
class IDamageable {
public:
    virtual ~IDamageable() = default;

    float MaxHealth = 0;
    /// The kill has been counted.
    bool deadConfirmed = false;
    /// The push of the last hit, for a body that falls.
    Vec3 deathForce{0};

    /// The source may be empty.
    virtual void Damage(float amount, Ref<Actor> damageSource) = 0;
    virtual float GetHealth() const = 0;
    virtual Ref<Actor> GetActor() const { return {}; }
    virtual Ref<Ragdoll> GetRagdoll() const { return {}; }
    /// The number of its hit boxes.
    virtual int GetGroupsCount() const { return 0; }

    bool IsDead() const { return GetHealth() <= 0; }
    /// True once: for the first to ask after the death.
    bool ConfirmKill() {
        if (deadConfirmed || !IsDead())
            return false;
        deadConfirmed = true;
        return true;
    }
};

enum class Bone { Hips, Chest, Head, LeftArm, RightArm, LeftLeg, RightLeg };

/// A hit box: a body part that passes damage on to its owner. An implementer is a component.
class IDamageableGroup {
public:
    virtual ~IDamageableGroup() = default;

    virtual Ref<IDamageable> GetDamageable() const = 0;
    virtual Bone GetBone() const = 0;
    virtual float GetDamageMultipler() const = 0;
};

} // namespace gloomers::Ferrox
