/*
 * Counts a cooldown down each frame and, once it has run out, hurts everything in a sphere on the
 * target layers.
 */
#include "match/weapons/PlayerAtkMelee.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "match/actors/CharacterStats.h"
#include "match/base/CacheComponent.h"
#include "match/base/ConstantString.h"
#include "match/driver/GameManager.h"

namespace gloomers {

void PlayerAtkMelee::OnUpdate() {
    // The countdown also stands still while this returns.
    if (!CompareTag(ConstantString::MONSTER_TAG) || Vandor::GameManager::Ins().isGameOver)
        return;
    if (saveTimeCd > 0) {
        // The strike falls in the frame after the countdown runs out, so the real gap is slightly
        // over the set time.
        saveTimeCd -= Time::Delta();
        return;
    }
    saveTimeCd = timeCd;
    Strike();
}

void PlayerAtkMelee::Strike() {
    const Ref<Camera> camera = Camera::Main() ? Camera::Main() : Vandor::GameManager::Ins().tpsCam;
    if (!camera)
        return;
    // With the camera 3 above the victims' level, a radius of 4.5 still covers about 3.35 sideways
    // there.
    const Vec3 centre = Math::Flat(atkPoint->Position()) + Axis::Up * camera->GetTransform().Position().y;
    for (const Ref<Collider>& collider : Physics::OverlapSphere(centre, radius, layerTarget))
        CacheComponent<CharacterStats>::GetComponent(collider->GetObject())->TakenDamage(meleeDmg, charSts);
}

} // namespace gloomers
