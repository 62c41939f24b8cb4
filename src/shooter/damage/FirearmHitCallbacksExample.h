#pragma once

#include "engine/scene/Component.h"
#include "shooter/damage/HitCallbacks.h"

namespace gloomers::Ferrox {

/// A sample that logs each projectile callback.
class FirearmHitCallbacksExample : public Component, public IOnHit, public IOnHitInChildren, public IOnHitInParent {
public:
    void OnHit(const HitInfo& info) override;
    void OnHitInChildren(const HitInfo& info) override;
    void OnHitInParent(const HitInfo& info) override;
};

} // namespace gloomers::Ferrox
