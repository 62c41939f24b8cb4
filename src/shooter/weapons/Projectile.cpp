/*
 * Flies a shot and deals its damage. SetSource must come before the first update, because the
 * damage is worked out from the preset it stores. Each OnUpdate first refreshes the damage and
 * then casts a ray over the stretch flown since previousPosition, which OnLateUpdate moves up for
 * the next frame. Each hit that counts uses up penetrationStrenght, and a projectile with none
 * left is destroyed at the next sweep.
 */
#include "shooter/weapons/Projectile.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "shooter/damage/Actor.h"
#include "shooter/damage/HitCallbacks.h"
#include "shooter/damage/IDamageable.h"
#include "shooter/damage/Surfaces.h"
#include "shooter/hud/UIManager.h"
#include "shooter/player/CharacterManager.h"
#include "shooter/weapons/Firearm.h"
#include "shooter/weapons/FirearmAttachmentsManager.h"

namespace gloomers::Ferrox {
namespace {

// Scale gained per second, so a shot grows from nothing to full size in a tenth of a second.
constexpr float GrowthRate = 10;
// What a surface without a CustomDecal takes from penetrationStrenght. A strength of 100 lasts for
// ten of them.
constexpr float PlainSurfaceStrength = 10;
/// A victim left with no more than this share of its health gets the highlighted marker.
constexpr float NearlyDeadShare = 0.3f;

/// One shot's share of something that is given for a whole burst.
float PerShot(float amount, const FirearmData& preset, bool divided) {
    // With a shotCount of 8, an amount of 40 gives 5 when divided and 40 when not.
    return divided ? amount / static_cast<float>(preset.shotCount) : amount;
}

} // namespace

bool Projectile::isLocallyMine() const {
    // A shooter whose character is not set does not count as the player, and gets no hit markers.
    return shooter && shooter->character;
}

void Projectile::OnCreate() {
    // The sweep and the distance flown both start here, so the position must be final when the
    // object is created.
    previousPosition = startPosition = GetTransform().Position();
    GetTransform().SetLocalScale(Vec3{0});
    rb = GetComponent<RigidBody>();
    if (const auto trail = GetComponentInChildren<TrailRenderer>(); trail && useAutoScaling)
        trail->widthMultiplier = 0;
}

void Projectile::SetSource(Firearm& firearm) {
    source = firearm;
    preset = firearm.preset;
    shooter = firearm.characterManager;
    attacker = firearm.Actor;
    // Read once, at the shot. Attachments changed during the flight do not alter it.
    damageFactor = firearm.AttachmentFactor(&FirearmAttachmentsManager::damage);
}

void Projectile::OnStart() {
    // The mean of the two directions times the speed. If direction equals the forward axis, a
    // speed of 50 gives (1 + 1) * 25 = 50; if it is zero, the launch has half the speed.
    const Vec3 launch = (GetTransform().Forward() + direction) * (speed / 2);
    rb->AddForce(useSourceVelocity ? shooterVelocity + launch : launch, ForceMode::VelocityChange);

    const auto seconds = static_cast<float>(lifeTime);
    Effects = GetTransform().Find("Effects");
    if (Effects) {
        // Read before the detaching, which keeps the local pose and so may change the rotation in
        // the world.
        const Quat rotation = Effects->Rotation();
        Effects->SetParent(nullptr, Keep::LocalPose); // Its scale in the world is still zero.
        Effects->SetPositionAndRotation(startPosition, rotation);
        // Detached effects do not go with the projectile. They get a second more than its longest
        // life.
        Destroy(Effects->GetObject(), seconds + 1);
    }
    Destroy(GetObject(), seconds);
}

void Projectile::OnFixedUpdate() {
    rb->AddForce(Physics::Gravity * gravity, ForceMode::Acceleration);
}

void Projectile::OnUpdate() {
    if (const float scale = GetTransform().LocalScale().x; scale < 1)
        GetTransform().SetLocalScale(Vec3{Math::Clamp01(scale + Time::Delta() * GrowthRate)});
    // Must precede the sweep, whose hits use the damage computed here.
    UpdateDamage();
    Sweep();
    if (Effects)
        Effects->SetPosition(GetTransform().Position());
}

void Projectile::OnLateUpdate() {
    previousPosition = GetTransform().Position();
}

void Projectile::OnDestroy() {
    // The gun may be gone before its shot is.
    if (source)
        std::erase(source->Projectiles, this);
}

void Projectile::UpdateDamage() {
    const float flown = glm::distance(startPosition, GetTransform().Position());
    // Not clamped: the shooter's own velocity can lift it above 1.
    const float speedShare = glm::length(rb->velocity) / preset->muzzleVelocity;
    // With the default curve and a range of 300, a shot that has flown 300 or more at half the
    // muzzle velocity keeps 0.5 * 0.3 = 0.15 of the damage. A preset damage of 40 then becomes 6,
    // before any division among the shots.
    damageRangeFactor = speedShare * damageRangeCurve.Evaluate(Math::Clamp01(flown / range));
    damage = PerShot(damageRangeFactor * preset->damage, *preset, !preset->alwaysApplyFire);
}

void Projectile::Sweep() {
    if (penetrationStrenght <= 0) {
        Destroy(GetObject());
        return;
    }
    const Vec3 way = GetTransform().Position() - previousPosition;
    const Ray ray{previousPosition, Math::Normalized(way)};
    for (const RaycastHit& hit : Physics::RaycastAll(ray.origin, ray.direction, glm::length(way), hittableLayers))
        if (penetrationStrenght > 0 && hit.collider)
            ProcessHit(ray, hit);
}

void Projectile::ProcessHit(const Ray& ray, const RaycastHit& hit) {
    SceneObject& object = hit.collider->GetObject();
    // Returns before anything is raised or subtracted, so these objects cost the shot no strength.
    if (object.GetComponent<IgnoreHitDetection>() || (shooter && &shooter->GetObject() == &object))
        return;
    RaiseProjectileHit(object, {this, ray, hit});

    const auto custom = object.GetComponent<CustomDecal>();
    penetrationStrenght -= custom ? custom->materialStrenght : PlainSurfaceStrength;
    HandleDamage(object);
    // Unlike an absent CustomDecal, one without a template leaves no mark at all: the default does
    // not step in.
    if (const Template& decal = custom ? custom->decalVFX : defaultDecal)
        PlaceDecal(decal, hit, decalDirection);
    ApplyImpactForce(hit);
    if (destroyOnImpact)
        Destroy(GetObject());
}

void Projectile::HandleDamage(SceneObject& object) const {
    const auto whole = object.GetComponent<IDamageable>();
    if (whole) {
        whole->Damage(damage * damageFactor, attacker);
        // Health is read after the damage. With a MaxHealth of 100, the marker is highlighted at
        // 30 or less.
        if (isLocallyMine())
            UIManager::MarkHit(whole->GetHealth() <= NearlyDeadShare * whole->MaxHealth);
    }

    const auto part = object.GetComponent<IDamageableGroup>();
    const Ref<IDamageable> owner = part ? part->GetDamageable() : nullptr;
    if (!owner)
        return;
    // An owner that is already dead takes neither force nor damage, but the kill test below still
    // runs.
    if (!owner->IsDead()) {
        // Before the damage, so that whatever the death sets off can use it.
        owner->deathForce = GetTransform().Forward() * PerShot(preset->impactForce, *preset, preset->alwaysApplyFire);
        owner->Damage(damage * part->GetDamageMultipler() * damageFactor, attacker);
        if (isLocallyMine())
            UIManager::MarkHit(false);
    }
    // ConfirmKill is not asked when the object was damageable itself. It is asked before the
    // attacker is tested, so also for a shot without one.
    if (!whole && owner->ConfirmKill() && attacker)
        attacker->OnKill.Raise(owner->GetActor(), *part);
}

void Projectile::ApplyImpactForce(const RaycastHit& hit) const {
    if (const auto body = hit.collider->AttachedBody()) {
        // Without a shotDelay each shot gets only its share: an impactForce of 80 and a shotCount
        // of 8 push with 10 each.
        const float force = PerShot(preset->impactForce, *preset, preset->shotDelay <= 0);
        body->AddForceAtPosition(GetTransform().Forward() * force, GetTransform().Position(), ForceMode::Impulse);
    }
}

} // namespace gloomers::Ferrox
