/*
 * Swings a melee weapon: a press of the fire input outside the pause menu casts one ray ahead, and
 * the first collider it meets takes the whole blow. Attack hands that object to Hurt for the
 * damage and the credit for a kill, then pushes its body and leaves a mark. OnStart has to run
 * before OnUpdate, since it creates the controls that are read there.
 */
#include "shooter/weapons/MeleeWeapon.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "shooter/damage/Actor.h"
#include "shooter/damage/ActorManager.h"
#include "shooter/damage/IDamageable.h"
#include "shooter/damage/Surfaces.h"
#include "shooter/hud/Hitmarker.h"
#include "shooter/hud/KillFeed.h"
#include "shooter/hud/PauseMenu.h"
#include "shooter/hud/UIManager.h"
#include "shooter/input/Controls.h"
#include "shooter/inventory/Inventory.h"
#include "shooter/player/CharacterManager.h"
#include "shooter/util/MathUtilities.h"

namespace gloomers::Ferrox {
namespace {

constexpr float DecalSeconds = 60;

} // namespace

void MeleeWeapon::OnStart() {
    FindCompanions();
    controls = std::make_shared<Controls>();
    controls->Firearm.Enable();
}

void MeleeWeapon::OnUpdate() {
    if (controls->Firearm.Fire.WasPressedThisFrame() && !PauseMenu::IsPaused())
        Attack();
}

void MeleeWeapon::Attack() {
    onAttack.Raise();
    // The ray starts at this object's own position and passes through triggers. It yields a single
    // hit, so a holder standing in the way ends the swing below instead of being passed through.
    const auto hit =
        Physics::Raycast(GetTransform().Position(), GetTransform().Forward(), range, Layers::All, Triggers::Ignore);
    if (!hit)
        return;
    SceneObject& target = hit->collider->GetObject();
    if (Inventory && Inventory->characterManager && &Inventory->characterManager->GetObject() == &target)
        return;

    Hurt(target);
    // The body may sit on another object than the collider. The push follows the struck object's
    // own backward direction, not that of the swing, and acts at that object's position.
    if (const auto body = hit->collider->AttachedBody()) {
        const Transform& pushed = target.GetTransform();
        body->AddForceAtPosition(-pushed.Forward() * impactForce, pushed.Position(), ForceMode::Impulse);
    }
    if (decal)
        LeaveDecal(*hit);
}

void MeleeWeapon::Hurt(SceneObject& target) const {
    // Stays null without an inventory. The damage is dealt all the same, but no kill is counted.
    const Ref<Ferrox::Actor> attacker = Inventory ? Inventory->GetActor() : nullptr;
    const auto whole = target.GetComponent<IDamageable>();
    const auto part = target.GetComponent<IDamageableGroup>();
    const Ref<IDamageable> owner = part ? part->GetDamageable() : nullptr;
    // Either of the two may be null. An object that carries both components passes the full damage
    // to each.
    for (const Ref<IDamageable>& victim : {whole, owner}) {
        if (victim) {
            victim->Damage(damage, attacker);
            UIManager::MarkHit(false);
        }
    }

    // The order of the tests matters: ConfirmKill is asked only when the blow landed on a body
    // part that has an owner, and not when the object itself is damageable.
    if (whole || !owner || !owner->ConfirmKill())
        return;
    if (attacker && attacker->ActorManager)
        ++attacker->ActorManager->kills;
    if (const auto hud = UIManager::Instance(); hud && hud->KillFeed)
        hud->KillFeed->Show(attacker, owner->GetActor() ? owner->GetActor()->Name : "", part->GetBone() == Bone::Head);
}

void MeleeWeapon::LeaveDecal(const RaycastHit& hit) const {
    const auto custom = hit.collider->GetComponent<CustomDecal>();
    // A surface's own decal wins over the weapon's. If it has a CustomDecal without a template,
    // the weapon's look is used, but the surface's lifeTime still applies.
    const Template& look = custom && custom->decalVFX ? custom->decalVFX : decal;
    SceneObject& mark = PlaceDecal(look, hit, decalWorldToPoint);
    // Multiplies the scale the decal was placed with, so 0.5 with a decalSize of 2 becomes 1.
    mark.GetTransform().SetLocalScale(mark.GetTransform().LocalScale() * decalSize);
    Destroy(mark, custom ? custom->lifeTime : DecalSeconds);
}

Quat MeleeWeapon::GetDecalFromToRotation(const RaycastHit& hit) const {
    return MathUtilities::GetFromToRotation(hit, decalWorldToPoint);
}

} // namespace gloomers::Ferrox
