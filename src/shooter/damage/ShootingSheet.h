#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "shooter/damage/HitCallbacks.h"

namespace gloomers::Ferrox {

/// A target that falls over when it is hit, and rises again.
class ShootingSheet : public Component, public IOnHit {
public:
    Vec3 rotation{0}; ///< Its local angles when it is down.
    float smoothness = 20;
    float resetDelay = 2;
    bool downed = false;

    /// Knocks it down.
    void Enable();
    void OnHit(const HitInfo& info) override;

    void OnStart() override;
    void OnUpdate() override;

private:
    Quat defaultRotation;
    float ratio = 0; ///< 0 is upright and 1 is down.
    float timer = 0;
};

} // namespace gloomers::Ferrox
