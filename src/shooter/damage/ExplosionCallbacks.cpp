/*
 * Notifies the receivers of an explosion hit, from the general callbacks to the specific.
 * RaiseExplosionHit raises those for any hit, then those for any explosion, then those for the one
 * explosion type. The example component logs a different word for each of the three explosion
 * callbacks.
 */
#include "shooter/damage/ExplosionCallbacks.h"

#include "engine/core/Log.h"
#include "shooter/damage/HitLookup.h"

namespace gloomers::Ferrox {

void RaiseExplosionHit(SceneObject& object, ExplosionType type) {
    // Every callback receives this same default info, with nothing about the explosion filled in.
    const HitInfo info;
    RaiseAnyHit(object, info);
    RaiseHitFamily(object, info, &IOnExplosionHit::OnExplosionHit, &IOnExplosionHitInChildren::OnExplosionHitInChildren,
                   &IOnExplosionHitInParent::OnExplosionHitInParent);
    // Any type but Standard takes the other branch, so a newly added type would raise the ray
    // tracking callbacks.
    if (type == ExplosionType::Standard) {
        RaiseHitFamily(object, info, &IOnStandardExplosionHit::OnStandardExplosionHit,
                       &IOnStandardExplosionHitInChildren::OnStandardExplosionHitInChildren,
                       &IOnStandardExplosionHitInParent::OnStandardExplosionHitInParent);
    } else {
        RaiseHitFamily(object, info, &IOnRayTrackingExplosionHit::OnRayTrackingExplosionHit,
                       &IOnRayTrackingExplosionHitInChildren::OnRayTrackingExplosionHitInChildren,
                       &IOnRayTrackingExplosionHitInParent::OnRayTrackingExplosionHitInParent);
    }
}

void ExplosionHitCallbacksExample::OnExplosionHit(const HitInfo&) {
    Log::Info("hit");
}

void ExplosionHitCallbacksExample::OnExplosionHitInChildren(const HitInfo&) {
    Log::Info("hitInChildren");
}

void ExplosionHitCallbacksExample::OnExplosionHitInParent(const HitInfo&) {
    Log::Info("hitInParent");
}

} // namespace gloomers::Ferrox
