/*
 * Logs a word for each callback; a hit on its own object gives "hit" alone, as the direct
 * interface wins.
 */
#include "shooter/damage/FirearmHitCallbacksExample.h"

#include "engine/core/Log.h"

namespace gloomers::Ferrox {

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
