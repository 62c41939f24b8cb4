/*
 * Moves the platform on a sine around its starting position, set afresh from the clock each frame
 * so no error builds up. A distance of 4 swings 2 either way.
 */
#include "shooter/damage/MovingPlatform.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "shooter/damage/ShootingSheet.h"

namespace gloomers::Ferrox {

void MovingPlatform::OnStart() {
    defaultPosition = GetTransform().Position();
    shootingSheet = GetComponentInChildren<ShootingSheet>();
}

void MovingPlatform::OnUpdate() {
    if (!shootingSheet || !shootingSheet->downed)
        GetTransform().SetPosition(defaultPosition + Vec3(x, y, z) * (distance / 2 * std::sin(Time::Now() * speed)));
}

} // namespace gloomers::Ferrox
