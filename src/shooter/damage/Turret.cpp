/*
 * Being hit opens a window of `forceFocusDuration` seconds in which each update tries a shot at
 * the target. That takes two flags: the green light, which lasts until an update finds no target,
 * and the forced focus, which its timer ends. The delayed green light from the start therefore
 * fires nothing by itself.
 */
#include "shooter/damage/Turret.h"

#include "engine/physics/CharacterController.h"
#include "engine/scene/Find.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "shooter/weapons/Firearm.h"

namespace gloomers::Ferrox {
namespace {

/// A turret's first green light comes after a whole number of seconds below this.
constexpr int GreenLightBound = 10;

} // namespace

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
        // Even if the search succeeds, firing waits for the next green light.
        greenLight = false;
        FindTarget();
    } else if (forceFocus) {
        ShootAtTarget();
        forceFocusTimer -= Time::Delta();
        forceFocus = forceFocusTimer > 0;
    }
}

void Turret::ShootAtTarget() {
    const Vec3 targetPosition = target->GetTransform().Position();
    const Vec3 way = targetPosition - GetTransform().Position();
    const auto seen =
        Physics::Raycast(GetTransform().Position(), way, Physics::Unlimited, Layers::All, Triggers::Ignore);
    // The ray must meet the target's own object first; a collider on a child of it counts as
    // cover.
    if (!seen || target != &seen->collider->GetObject())
        return;
    // Only the muzzle trails through `enemyPos`; the shot is given the direct way.
    enemyPos = Math::Lerp(enemyPos, targetPosition, Time::Delta() * lookSpeed);
    if (muzzle)
        muzzle->LookAt(enemyPos);
    firearm->Fire(Math::Normalized(way));
}

} // namespace gloomers::Ferrox
