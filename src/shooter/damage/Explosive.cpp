/*
 * Sets off an explosive once and deals out the results. A timer, lost health or a direct call all
 * end in Explode(bool): colliders within the damage radius go through Reach and Blast, then come
 * the effects, then the characters within the wider radius are stunned. All these routes share the
 * exploded flag, which also ends the sticking and braking on contact.
 */
#include "shooter/damage/Explosive.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "shooter/audio/AudioFiltersManager.h"
#include "shooter/damage/Actor.h"
#include "shooter/damage/Ragdoll.h"
#include "shooter/damage/ShootingSheet.h"
#include "shooter/hud/GamepadManager.h"
#include "shooter/hud/UIManager.h"
#include "shooter/player/CameraManager.h"
#include "shooter/player/CharacterManager.h"

#include <utility>

namespace gloomers::Ferrox {
namespace {

constexpr float UpwardsModifier = 1;
constexpr float CraterLift = 0.01f;
constexpr float RumbleSeconds = 0.8f;
/// So fast that the muffling is there in the next frame.
constexpr float MufflingRate = 1000;

void Resize(SceneObject& object, float factor) {
    object.GetTransform().SetLocalScale(object.GetTransform().LocalScale() * factor);
}

} // namespace

void Explosive::Explode(float seconds) {
    Invoke("DoExplode", seconds, [this] { DoExplode(); });
}

// The flag is set before anything is touched, so a later timer, update or callback that asks again
// returns at once. Both searches run before the first damage is dealt. At scale (1, 1, 1) a radius
// of 10 searches 17.3 units around the centre.
void Explosive::Explode(bool addEffects) {
    if (std::exchange(exploded, true))
        return;
    const Vec3 centre = GetTransform().Position();
    const float scale = glm::length(GetTransform().LossyScale());
    const auto damaged = Physics::OverlapSphere(centre, radius * scale, layerMask);
    const auto stunned = Physics::OverlapSphere(centre, effectRadius * scale, layerMask);
    for (const auto& collider : damaged)
        if (collider)
            Reach(*collider);
    if (addEffects)
        SpawnEffects();
    for (const auto& collider : stunned)
        if (const auto character = collider ? collider->GetComponent<CharacterManager>() : nullptr)
            Stun(*character);
    // Comes last, because the steps above still read this object's transform.
    if (destroyOnExplode)
        Destroy(GetObject());
}

// Only records the loss; the blast waits for OnUpdate, so explosives that damage one another do
// not nest their blasts. The newest source is credited with the kills that follow.
void Explosive::Damage(float amount, Ref<Actor> damageSource) {
    if (!damageable)
        return;
    health -= amount;
    source = damageSource;
}

void Explosive::OnStart() {
    MaxHealth = health;
    if (exlopeAfterDelay)
        Explode(delay);
    rb = GetComponent<RigidBody>();
}

void Explosive::OnUpdate() {
    if (IsDead())
        DoExplode();
}

void Explosive::OnCollisionEnter(const Collision&) {
    if (!exploded && sticky && rb)
        rb->isKinematic = true;
}

// The friction is a percentage: 1 with a flat speed of 5 gives an impulse of 0.05 against the
// motion on each call.
void Explosive::OnCollisionStay(const Collision&) {
    if (!exploded && friction > 0 && rb)
        rb->AddForce(-Math::Flat(rb->velocity) * friction / 100.0f, ForceMode::Impulse);
}

// With RayTracking the blast goes to the first object on the line towards the collider, which may
// be something in between. If the line meets nothing, nobody is reached.
void Explosive::Reach(const Collider& collider) const {
    const Vec3 direction = collider.GetTransform().Position() - GetTransform().Position();
    SceneObject* target = &collider.GetObject();
    if (type == ExplosionType::RayTracking) {
        const auto hit = Physics::Raycast(GetTransform().Position(), direction);
        if (!hit)
            return;
        target = &hit->collider->GetObject();
    }
    // The search can find the explosive itself, which takes no blast but still gets its callbacks.
    if (target != &GetObject())
        Blast(*target, direction);
    RaiseExplosionHit(*target, type);
}

void Explosive::Blast(SceneObject& target, Vec3 direction) const {
    if (const auto whole = target.GetComponent<IDamageable>()) {
        whole->deathForce = direction * force; // First, so that whatever the death sets off can use it.
        whole->Damage(damage, source);
    }
    if (const auto part = target.GetComponent<IDamageableGroup>(); part && part->GetDamageable())
        HurtPart(*part);
    if (const auto sheet = target.GetComponentInParent<ShootingSheet>())
        sheet->Enable();
    if (const auto body = target.GetComponent<RigidBody>())
        Push(*body, force);
}

// The damage is shared among the owner's hit boxes, so a body caught whole does not suffer it once
// for each: 150 over 15 boxes is 10 apiece. An owner that reports none counts as one, which avoids
// a division by zero.
void Explosive::HurtPart(IDamageableGroup& part) const {
    IDamageable& owner = *part.GetDamageable();
    owner.Damage(damage / static_cast<float>(std::max(owner.GetGroupsCount(), 1)), source);
    if (!owner.IsDead())
        UIManager::MarkHit(false, false);
    // The source is tested first, so a blast without one leaves the kill unconfirmed. The body's
    // remaining hit boxes cannot count it twice.
    if (source && owner.ConfirmKill())
        source->OnKill.Raise(owner.GetActor(), part);
    if (const auto ragdoll = owner.GetRagdoll())
        for (const auto& limb : ragdoll->rigidbodies)
            Push(*limb, force);
}

void Explosive::Push(RigidBody& body, float strength) const {
    body.AddExplosionForce(strength, GetTransform().Position(), radius, UpwardsModifier, ForceMode::VelocityChange);
}

void Explosive::SpawnEffects() const {
    const Vec3 centre = GetTransform().Position();
    const Quat rotation = GetTransform().Rotation();
    if (explosion) {
        SceneObject& fireball = explosion.Instantiate(centre + explosionEffactOffcet,
                                                      rotation * Math::Euler(explosionEffactRotationOffset));
        Resize(fireball, explosionSize);
        Destroy(fireball, clearDelay);
    }
    if (const auto ground = craterDecal ? Physics::Raycast(centre, Axis::Down, radius) : std::nullopt) {
        SceneObject& crater = craterDecal.Instantiate(ground->point + Axis::Up * CraterLift,
                                                      Math::FromToRotation(Axis::Up, ground->normal));
        Resize(crater, craterSize);
        Destroy(crater, clearDelay);
    }
    if (explosionEffect) {
        SceneObject& debris = explosionEffect.Instantiate(centre, rotation);
        debris.SetActive(true);
        for (const auto& piece : debris.GetComponentsInChildren<RigidBody>())
            Push(*piece, explosionEffectForce);
        Destroy(debris, clearDelay);
    }
}

// With effectRadius 20 and a cutoff of 1500, a character 5 away has a remoteness of 0.25: three
// quarters of the shake and 375 Hz. The search scales its radius and this does not, so remoteness
// can pass 1; Clamp01 then keeps the shake at zero.
void Explosive::Stun(const CharacterManager& character) const {
    const float remoteness =
        glm::distance(GetTransform().Position(), character.GetTransform().Position()) / effectRadius;
    if (character.cameraManager)
        character.cameraManager->ShakeCameras(Math::Clamp01(1 - remoteness) * cameraShake);
    if (const auto gamepad = GamepadManager::Instance())
        gamepad->BeginVibration(1, 1, RumbleSeconds);
    if (const auto filters = character.audioFiltersManager; filters && audioLowPassFilter) {
        filters->SetLowPass(remoteness * lowPassCutoffFrequency, Time::Delta() * MufflingRate);
        filters->ResetLowPass(lowPassSmoothness * Time::Delta(), lowPassTime);
    }
}

} // namespace gloomers::Ferrox
