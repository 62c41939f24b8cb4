/*
 * Hits start a countdown, and while it runs each update swings the object from its starting
 * rotation towards `rotation`, then back once it ends.
 */
#include "shooter/damage/ShootingSheet.h"

#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "shooter/hud/UIManager.h"
#include "shooter/weapons/Projectile.h"

namespace gloomers::Ferrox {

void ShootingSheet::Enable() {
    downed = true;
    // A further hit starts the full delay again.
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

void ShootingSheet::OnUpdate() {
    if (timer > 0)
        timer -= Time::Delta();
    if (timer <= 0)
        downed = false;
    // The swing eases out: at 60 frames a second, 20 / 60 covers a third of what is left.
    ratio = Math::Lerp(ratio, downed ? 1 : 0, Time::Delta() * smoothness);
    GetTransform().SetLocalRotation(Math::Slerp(defaultRotation, Math::Euler(rotation), ratio));
}

} // namespace gloomers::Ferrox
