#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "shooter/damage/IDamageable.h"

#include <vector>

namespace gloomers::Ferrox {

class DeathCamera;

enum class HealthType { Humanoid, Other };

/// The health of one of the framework's combatants or props. Nothing revives it: a respawn makes a new actor.
class HealthSystem : public Component, public IDamageable {
public:
    HealthType type = HealthType::Other;
    /// It has no bounds. Before the first frame it becomes `MaxHealth`.
    float health = 100;
    float damageCameraShake = 0.3f;
    /// Raised once. What a death looks like is for the scene to wire here.
    Event<> OnDeath;
    /// The source of the last damage.
    Ref<Actor> killer;

    void Damage(float amount, Ref<Actor> damageSource) override { DoDamage(amount, damageSource); }
    void DoDamage(float amount, Ref<Actor> damageSource);
    /// The health bar shows it only at the next hit.
    void Heal(float amount) { health += amount; }
    /// Asks the actor's manager for a new actor, and shows the player their killer meanwhile.
    void Respwan() const;
    void UpdateSystem();
    void UpdateUI(float alpha) const;

    float GetHealth() const override { return health; }
    Ref<Actor> GetActor() const override { return actor; }
    Ref<Ragdoll> GetRagdoll() const override { return ragdoll; }
    int GetGroupsCount() const override { return static_cast<int>(groups.size()); }

    void OnStart() override;

private:
    bool IsPlayer() const;
    void GreetPlayer() const;

    Ref<Actor> actor;
    Ref<Ragdoll> ragdoll;
    Ref<DeathCamera> deathCamera;
    std::vector<Ref<IDamageableGroup>> groups;
    bool died = false;
};

/// A hit box of the nearest damage receiver on or above it.
class HealthGroup : public Component, public IDamageableGroup {
public:
    Bone bone = Bone::Hips;
    float damageMultipler = 1;

    Ref<IDamageable> GetDamageable() const override { return damageable; }
    Bone GetBone() const override { return bone; }
    float GetDamageMultipler() const override { return damageMultipler; }

    void OnStart() override;

private:
    Ref<IDamageable> damageable;
};

} // namespace gloomers::Ferrox
