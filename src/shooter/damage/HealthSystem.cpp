/*
 * Keeps the health of a combatant or prop and reports its changes. Damage runs through DoDamage to
 * UpdateSystem, which raises the death event and refreshes the player's display. OnStart looks up
 * the actor, ragdoll and hit boxes that the other methods and the weapons rely on.
 */
#include "shooter/damage/HealthSystem.h"

#include "engine/core/Log.h"
#include "engine/scene/Find.h"
#include "shooter/damage/Actor.h"
#include "shooter/damage/ActorManager.h"
#include "shooter/damage/Ragdoll.h"
#include "shooter/hud/DamageIndicator.h"
#include "shooter/hud/GameManager.h"
#include "shooter/hud/HealthDisplay.h"
#include "shooter/hud/UIManager.h"
#include "shooter/player/CameraManager.h"
#include "shooter/player/CharacterManager.h"
#include "shooter/player/DeathCamera.h"

namespace gloomers::Ferrox {

// The killer is stored before UpdateSystem, so listeners to OnDeath that call Respwan show the
// right one.
void HealthSystem::DoDamage(float amount, Ref<Actor> damageSource) {
    killer = damageSource;
    health -= amount;
    if (IsPlayer() && actor->characterManager->cameraManager)
        actor->characterManager->cameraManager->ShakeCameras(damageCameraShake);
    UpdateSystem();
}

void HealthSystem::Respwan() const {
    if (!actor)
        return;
    if (const auto manager = actor->ActorManager; manager && manager->respawnable)
        manager->Respwan(manager->SpwanManager->respawnDelay);
    if (actor->characterManager && deathCamera)
        deathCamera->Enable(killer);
}

// The died flag is never cleared, so neither further hits nor healing above zero and dying again
// raises the event twice. Health may go negative: 20 less 50 leaves -30.
void HealthSystem::UpdateSystem() {
    if (!died && IsDead()) {
        died = true;
        OnDeath.Raise();
    }
    UpdateUI(1);
}

void HealthSystem::UpdateUI(float alpha) const {
    const Ref<UIManager> hud = UIManager::Instance();
    if (!IsPlayer() || !hud)
        return;
    if (hud->DamageIndicator)
        hud->DamageIndicator->Show(alpha);
    if (hud->HealthDisplay)
        hud->HealthDisplay->UpdateHealth(health);
}

void HealthSystem::OnStart() {
    actor = GetComponent<Actor>();
    ragdoll = GetComponent<Ragdoll>();
    // Must be found before GreetPlayer, which turns off the death camera that the player's
    // previous actor may have left on.
    if (const auto holder = FindObjectOfType<GameManager>())
        deathCamera = holder->DeathCamera;
    MaxHealth = health;
    if (type == HealthType::Humanoid)
        groups = GetComponentsInChildren<IDamageableGroup>();
    else if (ragdoll || actor)
        Log::Warning(
            "{} has humanoid components and it's type is Other please change type to Humanoid to avoid errors.",
            GetObject().Name());
    if (IsPlayer())
        GreetPlayer();
}

// Callers follow actor and characterManager without further checks once this is true.
bool HealthSystem::IsPlayer() const {
    return type == HealthType::Humanoid && actor && actor->characterManager;
}

void HealthSystem::GreetPlayer() const {
    if (deathCamera)
        deathCamera->Disable();
    if (const auto hud = UIManager::Instance(); hud && hud->HealthDisplay) {
        hud->HealthDisplay->UpdateHealth(health);
        hud->SetName(actor->Name);
    }
}

void HealthGroup::OnStart() {
    damageable = GetComponentInParent<IDamageable>();
}

} // namespace gloomers::Ferrox
