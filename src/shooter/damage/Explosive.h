#pragma once

#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"
#include "shooter/damage/ExplosionCallbacks.h"
#include "shooter/damage/IDamageable.h"

namespace gloomers {
class RigidBody;
}

namespace gloomers::Ferrox {

class CharacterManager;

/// Blows up once: after a delay, when its own health runs out, or when it is told to.
class Explosive : public Component, public IDamageable {
public:
    ExplosionType type = ExplosionType::RayTracking;
    LayerMask layerMask = 0;
    /// Both radii are multiplied by the length of the object's scale: by 1.73 when it is not scaled.
    float radius = 10;
    /// Within this, characters are shaken and deafened.
    float effectRadius = 20;
    float damage = 150;
    float force = 7;
    float delay = 5;
    bool exlopeAfterDelay = false;
    bool destroyOnExplode = true;

    /// How much it brakes while it touches something.
    float friction = 1;
    /// Stays where it first touches something.
    bool sticky = false;
    bool damageable = false;
    float health = 25;
    /// Who set it off: the last attacker that damaged it.
    Ref<Actor> source;

    Template explosion;
    Vec3 explosionEffactOffcet{0};
    Vec3 explosionEffactRotationOffset{0};
    float explosionSize = 1;
    Template craterDecal;
    float craterSize = 1;
    /// Debris, whose rigid bodies are thrown.
    Template explosionEffect;
    float explosionEffectForce = 1;
    /// Seconds that those three stay.
    float clearDelay = 60;

    float cameraShake = 1;
    bool audioLowPassFilter = false;
    float lowPassCutoffFrequency = 1500; ///< Hz, at the edge of `effectRadius`; nearer it is lower.
    float lowPassTime = 2;
    float lowPassSmoothness = 0.1f;

    /// Explodes, with effects, after so many game seconds.
    void Explode(float seconds);
    void Explode(bool addEffects);
    void DoExplode() { Explode(true); }
    bool HasExploded() const { return exploded; }

    void Damage(float amount, Ref<Actor> damageSource) override;
    float GetHealth() const override { return health; }

    void OnStart() override;
    void OnUpdate() override;
    void OnCollisionEnter(const Collision&) override;
    void OnCollisionStay(const Collision&) override;

private:
    void Reach(const Collider& collider) const;
    void Blast(SceneObject& target, Vec3 direction) const;
    void HurtPart(IDamageableGroup& part) const;
    void Push(RigidBody& body, float strength) const;
    void SpawnEffects() const;
    void Stun(const CharacterManager& character) const;

    Ref<RigidBody> rb;
    bool exploded = false;
};

} // namespace gloomers::Ferrox
