/*
 * Names the callbacks of each family and leaves the search to RaiseHitFamily.
 */
#include "shooter/damage/HitCallbacks.h"

#include "shooter/damage/HitLookup.h"

namespace gloomers::Ferrox {

void RaiseAnyHit(SceneObject& object, const HitInfo& info) {
    RaiseHitFamily(object, info, &IOnAnyHit::OnAnyHit, &IOnAnyHitInChildren::OnAnyHitInChildren,
                   &IOnAnyHitInParent::OnAnyHitInParent, true);
}

void RaiseProjectileHit(SceneObject& object, const HitInfo& info) {
    RaiseAnyHit(object, info);
    // A receiver found in the first family does not stop this one; a component with both is called
    // twice.
    RaiseHitFamily(object, info, &IOnHit::OnHit, &IOnHitInChildren::OnHitInChildren, &IOnHitInParent::OnHitInParent);
}

} // namespace gloomers::Ferrox
