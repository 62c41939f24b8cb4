/*
 * Runs the targets of a shooting range. A sheet falls when hit and rises on a timer, and a
 * platform carrying one reads its downed flag to know when to wait. A turret needs both a green
 * light and a recent hit before it fires; Provoke gives it both.
 */
#include "shooter/damage/RangeTargets.h"

#include "engine/core/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Find.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "shooter/hud/UIManager.h"
#include "shooter/weapons/Firearm.h"
#include "shooter/weapons/Projectile.h"

namespace gloomers::Ferrox {
namespace {

/// A turret's first green light comes after a whole number of seconds below this.
constexpr int GreenLightBound = 10;

} // namespace

// Explosions call this directly, without OnHit. Another hit while it is down starts the wait
// again.
void ShootingSheet::Enable() {
    downed = true;
    timer = resetDelay;
}

void ShootingSheet::OnHit(const HitInfo& info) {
    Enable();
    if (info.projectile && info.projectile->isLocallyMine())
        UIManager::MarkHit(false);
}

void ShootingSheet::OnStart() {
    defaultRotation = GetTransform().LocalRotation();
}

// Each frame covers a share of the way that is left: at 50 frames a second and smoothness 20 that
// is 0.4, so ratio goes 0, 0.4, 0.64. Setting downed without the timer lasts only until the next
// update.
void ShootingSheet::OnUpdate() {
    if (timer > 0)
        timer -= Time::Delta();
    if (timer <= 0)
        downed = false;
    ratio = Math::Lerp(ratio, downed ? 1 : 0, Time::Delta() * smoothness);
    GetTransform().SetLocalRotation(Math::Slerp(defaultRotation, Math::Euler(rotation), ratio));
}

void MovingPlatform::OnStart() {
    defaultPosition = GetTransform().Position();
    shootingSheet = GetComponentInChildren<ShootingSheet>();
}

// The clock runs on while the sheet is down, so the platform resumes where the swing would have
// taken it by then.
void MovingPlatform::OnUpdate() {
    if (!shootingSheet || !shootingSheet->downed)
        GetTransform().SetPosition(defaultPosition + Vec3(x, y, z) * (distance / 2 * std::sin(Time::Now() * speed)));
}

void Turret::OnStart() {
    Invoke("GiveGreenLight", static_cast<float>(Random::Range(1, GreenLightBound)), [this] { GiveGreenLight(); });
    if (!target)
        FindTarget();
}

void Turret::FindTarget() {
    if (const auto character = FindObjectOfType<CharacterController>())
        target = character->GetObject();
}

void Turret::GiveGreenLight() {
    forgivenessTimer = 0;
    greenLight = true;
}

// A further hit sets the timer back to its full length and does not add to it.
void Turret::Provoke() {
    GiveGreenLight();
    forceFocus = true;
    forceFocusTimer = forceFocusDuration;
}

void Turret::OnUpdate() {
    if (forgivenessTimer > forgivenessTime)
        greenLight = false;
    if (!greenLight) {
        forgivenessTimer += Time::Delta();
        return;
    }
    forgivenessTimer = 0;
    if (!target) {
        // Without a target the light goes out, so even one found now is not shot at before the
        // next green light.
        greenLight = false;
        FindTarget();
    } else if (forceFocus) {
        ShootAtTarget();
        // Counts down even when the target is hidden and no shot is fired.
        forceFocusTimer -= Time::Delta();
        forceFocus = forceFocusTimer > 0;
    }
}

// Anything in the way, triggers aside, holds fire. The muzzle trails the target through enemyPos,
// but the shot goes straight along the line of sight. The muzzle may be left empty; the firearm
// has to be set.
void Turret::ShootAtTarget() {
    const Vec3 targetPosition = target->GetTransform().Position();
    const Vec3 way = targetPosition - GetTransform().Position();
    const auto seen =
        Physics::Raycast(GetTransform().Position(), way, Physics::Unlimited, Layers::All, Triggers::Ignore);
    if (!seen || target != &seen->collider->GetObject())
        return;
    enemyPos = Math::Lerp(enemyPos, targetPosition, Time::Delta() * lookSpeed);
    if (muzzle)
        muzzle->LookAt(enemyPos);
    firearm->Fire(Math::Normalized(way));
}

void FirearmHitCallbacksExample::OnHit(const HitInfo&) {
    Log::Info("hit");
}

void FirearmHitCallbacksExample::OnHitInChildren(const HitInfo&) {
    Log::Info("hitInChildren");
}

void FirearmHitCallbacksExample::OnHitInParent(const HitInfo&) {
    Log::Info("hitInParent");
}

} // namespace gloomers::Ferrox
